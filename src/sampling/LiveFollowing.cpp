#include "LiveFollowing.h"

#include "core/IniSettings.h"
#include "platform/LiveScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>

#include <utility>

LiveFollowing::LiveFollowing(const Widgets &widgets, LiveScreen &live, QObject *parent)
    : QObject(parent), m_item(new QAction(menuText(), widgets.N1)), m_live(live)
{
    m_item->setObjectName(QStringLiteral("MLiveFollow"));
    widgets.N1->addAction(m_item);
    m_item->setCheckable(true);
    m_item->setEnabled(false);
    connect(m_item, &QAction::toggled, this, &LiveFollowing::onToggled);
    connect(&m_live, &LiveScreen::availabilityKnown, this, &LiveFollowing::onAvailability);
    connect(&m_live, &LiveScreen::started, this, &LiveFollowing::onStarted);
    connect(&m_live, &LiveScreen::stopped, this, &LiveFollowing::onStopped);
    // The share holds the monitors it was given: a monitor more or less would leave the
    // picture and the pointer's position out of step.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &LiveFollowing::onScreensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &LiveFollowing::onScreensChanged);
}

LiveFollowing::~LiveFollowing()
{
    stop();
}

QString LiveFollowing::menuText()
{
    return QCoreApplication::translate("LiveFollowing", "实时跟随指针(&L)");
}

void LiveFollowing::start(IniSettings &settings)
{
    // Set before probe(), whose answer reads it. Just the address is kept, so the settings must
    // outlive their use here.
    m_settings = &settings;
    m_live.probe();
}

void LiveFollowing::stop()
{
    // Cleared first: if the share reports its end from inside stop(), onStopped() does not take it
    // for a failed start and drop the token.
    m_starting = false;
    m_live.stop();
}

bool LiveFollowing::isFollowing() const
{
    return m_live.isRunning();
}

void LiveFollowing::onAvailability(bool available, const QString &reason)
{
    m_item->setEnabled(available);
    m_item->setToolTip(
        available ? QCoreApplication::translate("LiveFollowing", "通过桌面的屏幕共享跟随指针取色")
                  : QCoreApplication::translate("LiveFollowing", "此桌面不能实时跟随指针：%1")
                        .arg(reason));
    if (!available) {
        if (m_settings && m_settings->ReadBool(SettingsKeys::LiveFollow))
            emit message(
                QCoreApplication::translate("LiveFollowing", "实时跟随指针不可用：%1").arg(reason));
        return;
    }
    if (m_settings && m_settings->ReadBool(SettingsKeys::LiveFollow))
        m_item->setChecked(true); // starts the share through onToggled
}

void LiveFollowing::onToggled(bool on)
{
    storeChoice(on);
    if (!on) {
        stop();
        return;
    }
    startShare(m_settings ? m_settings->ReadString(SettingsKeys::ScreenCastToken) : QString());
}

void LiveFollowing::startShare(const QString &restoreToken)
{
    m_starting = true;
    m_withToken = !restoreToken.isEmpty();
    m_live.start(restoreToken);
}

void LiveFollowing::onStarted(const QString &restoreToken)
{
    m_starting = false;
    // Kept at once: a program that dies later still starts silently next time.
    if (m_settings && !restoreToken.isEmpty() &&
        restoreToken != m_settings->ReadString(SettingsKeys::ScreenCastToken) &&
        !m_settings->WriteString(SettingsKeys::ScreenCastToken, restoreToken))
        emit message(m_settings->errorString());
}

void LiveFollowing::onStopped(const QString &reason, bool refused)
{
    const bool failedStart = std::exchange(m_starting, false);
    const bool withToken = std::exchange(m_withToken, false);
    // A share that failed before it ran may owe that to its token, which the desktop may have
    // forgotten or never taken: it goes, and the desktop is asked once more without it. Once:
    // a token that cannot be taken out of the file must not start the share again and again.
    if (failedStart && withToken) {
        if (m_settings && !m_settings->WriteString(SettingsKeys::ScreenCastToken, QString()))
            emit message(m_settings->errorString());
        if (!refused) {
            startShare(QString());
            return;
        }
    }
    showChecked(false);
    if (refused)
        storeChoice(false);
    emit message(
        QCoreApplication::translate("LiveFollowing", "实时跟随指针已停止：%1").arg(reason));
}

void LiveFollowing::onScreensChanged()
{
    // A share still starting counts too, since it may have been given the old set of monitors.
    if (!m_live.isRunning() && !m_starting)
        return;
    stop();
    showChecked(false);
    emit message(QCoreApplication::translate("LiveFollowing",
                                             "实时跟随指针已停止：显示器有变化，请重新开启"));
}

void LiveFollowing::showChecked(bool on)
{
    const QSignalBlocker quiet(m_item);
    m_item->setChecked(on);
}

void LiveFollowing::storeChoice(bool on)
{
    if (m_settings && m_settings->ReadBool(SettingsKeys::LiveFollow) != on)
        m_settings->WriteBool(SettingsKeys::LiveFollow, on);
}
