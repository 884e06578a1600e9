// The least a Qt Widgets program on this desktop shows: a window of the program's size with
// two labels, one of them Chinese, and nothing else (no menus, pictures or settings). Its
// start-up and resident size are what any program on this Qt pays before doing anything of
// its own: the floor startup.sh measures beside the program and gpick.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.resize(433, 310);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("屏幕取色")));
    layout->addWidget(new QLabel(QStringLiteral("[0, 0]")));
    window.show();
    return QApplication::exec();
}
