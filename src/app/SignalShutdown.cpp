#include "SignalShutdown.h"

#include "core/Logging.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>

SignalShutdown::SignalShutdown(QWidget &window, QObject *parent) : QObject(parent), m_window(window)
{
    connect(&m_signals, &TerminationSignals::terminationRequested, this, &SignalShutdown::shutDown);
}

void SignalShutdown::shutDown()
{
    if (!std::exchange(m_ending, true)) {
        // From now on a dialog is closed as it shows: the close may open one (a settings file
        // that cannot be written).
        qApp->installEventFilter(this);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(widget);
            if (dialog && dialog->isVisible())
                dismiss(dialog);
        }
        // A close already under way (a box of its own holds it) goes on as the box closes.
        m_window.close();
    }
    // Every event loop, nested ones too, returns; a loop started after this returns at once.
    QCoreApplication::exit(0);
}

bool SignalShutdown::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QDialog *>(watched))
            dismiss(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void SignalShutdown::dismiss(QDialog *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (box && (box->icon() == QMessageBox::Critical || box->icon() == QMessageBox::Warning)) {
        printUserMessage(box->informativeText().isEmpty()
                             ? box->text()
                             : box->text() + u' ' + box->informativeText());
    }
    // Not while it is being shown: from its own loop, which it has by then.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}
