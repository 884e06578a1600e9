// The least a Qt Widgets program on this desktop shows: a window of the program's size with
// two labels and nothing else (no menus, pictures or settings). Its start-up and resident
// size are what any program on this Qt pays before doing anything of its own: the floor
// startup.sh measures beside the program and gpick.
//   bare_qt_window [zh|en]
// The labels are in the language asked for, else in LANGUAGE's or LANG's (English for
// en*, Chinese otherwise, as the program chooses): a Chinese window maps a CJK font too.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

bool englishAsked(int argc, char **argv)
{
    if (argc > 1)
        return qstrcmp(argv[1], "en") == 0;
    const QByteArray language =
        qEnvironmentVariableIsEmpty("LANGUAGE") ? qgetenv("LANG") : qgetenv("LANGUAGE");
    return language.startsWith("en");
}

} // namespace

int main(int argc, char **argv)
{
    const bool english = englishAsked(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.resize(433, 310);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(
        new QLabel(english ? QStringLiteral("Screen Colour Picker") : QStringLiteral("屏幕取色")));
    layout->addWidget(new QLabel(QStringLiteral("[0, 0]")));
    window.show();
    return QApplication::exec();
}
