// The yardstick of the whole phone's start and memory: a plain window of the phone's screen size and nothing else.
// Prints "ready" once the window has been painted, like the simulator does for the phone, and runs until killed.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace
{

constexpr int SCREEN_WIDTH = 480;
constexpr int SCREEN_HEIGHT = 272;

class BareWindow final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_bPainted)
            return;
        m_bPainted = true;
        // As the phone does, after what the first paint left queued.
        QTimer::singleShot(0, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
    }

private:
    bool m_bPainted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    window.show();
    return QApplication::exec();
}
