#include "TFormColor.h"

#include "FollowGeometry.h"
#include "PaletteGrid.h"
#include "skin/DesignFont.h"
#include "skin/WindowFit.h"
#include "ui_TFormColor.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

constexpr int ClientWidth = 394;
constexpr int ClientHeight = 316;
constexpr int MaxSnapTries = 5;
constexpr int SettleMs = 100;

// Outer heights per palette, in selector order.
constexpr std::array<int, 4> PaletteHeights{355, 162, 389, 159};

} // namespace

TFormColor::TFormColor(QWidget *mainWindow)
    : SkinnedWindow(mainWindow), m_ui(std::make_unique<Ui::TFormColor>()), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("FormColor"));
    m_ui->setupUi(client());
    client()->setObjectName(QStringLiteral("client"));
    setCaption(QCoreApplication::translate("TFormColor", "标准色盘"));
    // The form's grey under the caption too, the rest of the design palette kept.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, client()->palette().color(QPalette::Window));
    setPalette(grey);
    setAutoFillBackground(true);

    // Forms measure their text in pixels; the usual 12-pixel CJK face lets the longest
    // selector item fit its 120-pixel box.
    const QStringList families = designFamilies();
    QFont formFont = client()->font();
    formFont.setFamilies(families);
    formFont.setPixelSize(12);
    client()->setFont(formFont);
    QFont labelFont = m_ui->RzLabel5->font();
    labelFont.setFamilies(families);
    labelFont.setPixelSize(15);
    m_ui->RzLabel5->setFont(labelFont);

    setClientSize(QSize(ClientWidth, ClientHeight));
    FormCreate();

    connect(m_ui->bsSkinComboBox1, &QComboBox::currentIndexChanged, this,
            &TFormColor::bsSkinComboBox1Change);

    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &TFormColor::snapBack);

    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
    Timer1Timer();
}

// Defined here because unique_ptr needs the complete Ui::TFormColor to delete it, and the header
// only declares that class.
TFormColor::~TFormColor() = default;

void TFormColor::FormCreate()
{
    BuildWebSafePalette();
    BuildBasicPalette();
    BuildNamedPalette();
    BuildSystemPalette();
}

void TFormColor::BuildWebSafePalette()
{
    m_grids[0] = new PaletteGrid(PaletteCells(PaletteKind::WebSafe), m_ui->Panel1);
}

void TFormColor::BuildBasicPalette()
{
    m_grids[1] = new PaletteGrid(PaletteCells(PaletteKind::Basic), m_ui->Panel2);
}

void TFormColor::BuildNamedPalette()
{
    m_grids[2] = new PaletteGrid(PaletteCells(PaletteKind::Named), m_ui->Panel3);
}

void TFormColor::BuildSystemPalette()
{
    m_grids[3] = new PaletteGrid(PaletteCells(PaletteKind::System), m_ui->Panel4);
}

void TFormColor::setOuterHeight(int height)
{
    // A rolled-up window would otherwise get its height back with its client still hidden.
    setRolledUp(false);
    resize(width(), height);
}

void TFormColor::showPalette(int index)
{
    // The combo box signals only a real change, so asking for the current index leaves panels and
    // height as they are.
    m_ui->bsSkinComboBox1->setCurrentIndex(index);
}

void TFormColor::bsSkinComboBox1Change(int index)
{
    // A combo box reports -1 when it has no current item; the last panel then stays.
    if (index < 0 || index >= int(PaletteHeights.size()))
        return;
    const std::array<QFrame *, 4> panels{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4};
    for (std::size_t n = 0; n < panels.size(); ++n)
        panels[n]->setVisible(int(n) == index);
    setOuterHeight(PaletteHeights[std::size_t(index)]);
}

QPoint TFormColor::followTarget() const
{
    const QRect screen = screenAreaOf(m_mainWindow);
    if (!m_mainWindow || screen.isEmpty())
        return pos();
    return FollowPosition(m_mainWindow->frameGeometry(), frameGeometry(), screen);
}

void TFormColor::Timer1Timer()
{
    // move() can deliver moveEvent before it returns. The flag makes that nested event, and a
    // nested call here, return at once; the rollback clears it on leaving.
    if (m_placing)
        return;
    const QScopedValueRollback placing(m_placing, true);
    const QPoint target = followTarget();
    if (pos() != target) {
        m_askedPos = target;
        move(target);
    }
}

// Each retry starts the timer again, so the result is checked 100 ms later. After five tries
// without success it gives up, until the window reaches its target or the main window moves,
// resizes or is shown, which sets the count back to 0.
void TFormColor::snapBack()
{
    if (pos() == followTarget()) {
        m_snapTries = 0;
        return;
    }
    if (m_snapTries >= MaxSnapTries)
        return;
    ++m_snapTries;
    Timer1Timer();
    m_settle.start();
}

bool TFormColor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            m_snapTries = 0;
            Timer1Timer();
            break;
        default:
            break;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

void TFormColor::moveEvent(QMoveEvent *event)
{
    SkinnedWindow::moveEvent(event);
    if (m_placing)
        return;
    const QPoint target = followTarget();
    if (pos() == target) {
        m_snapTries = 0;
        return;
    }
    // Dropped elsewhere by the user or placed by the window manager: back beside the
    // main window at once, unless this is the manager answering that very request with
    // the same refusal again; and once more when the moving has stopped.
    if (pos() != m_refusedPos || target != m_askedPos) {
        m_refusedPos = pos();
        Timer1Timer();
    }
    // Starting a running timer restarts it, so during a drag it fires only 100 ms after the last
    // move.
    m_settle.start();
}

void TFormColor::resizeEvent(QResizeEvent *event)
{
    SkinnedWindow::resizeEvent(event);
    // The target depends on this window's own frame, so a new size can need a new position.
    Timer1Timer();
}

void TFormColor::showEvent(QShowEvent *event)
{
    SkinnedWindow::showEvent(event);
    Timer1Timer();
    m_settle.start();
}
