// One sample at each sample size, side by side: the 1-pixel sample is the reference the
// 3x3 and 5x5 averages are set against. "screen" reads through the X server as the sampler
// does (needs an X display); "average" is the arithmetic alone, on a square already read.
#include "platform/x11/XcbScreenReader.h"
#include "sampling/ScreenSample.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

const QPoint Spot(300, 300);

// Only the monitor an average asks for: the arithmetic without a server.
class OneMonitor : public ScreenReader
{
public:
    bool canReadScreen() const override { return true; }
    std::optional<QPoint> pointerPosition() override { return Spot; }
    std::optional<QRgb> pixel(QPoint) override { return std::nullopt; }
    QImage square(QPoint, int) override { return {}; }
    QVector<QRect> monitors() override { return {QRect(0, 0, 1024, 768)}; }
};

void BM_SampleScreen(benchmark::State &state)
{
    XcbScreenReader screen;
    if (!screen.canReadScreen()) {
        state.SkipWithError("no X display");
        return;
    }
    const int size = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SampleScreen(screen, Spot, size));
}
BENCHMARK(BM_SampleScreen)->Arg(1)->Arg(3)->Arg(5)->UseRealTime();

void BM_SampleOfSquare(benchmark::State &state)
{
    const int size = int(state.range(0));
    const int radius = size / 2 + 1;
    QImage square(2 * radius, 2 * radius, QImage::Format_RGB32);
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            square.setPixel(x, y, qRgb(x * 40, y * 40, (x + y) * 20));
    OneMonitor screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(SampleOfSquare(square, Spot, radius, size, screen));
}
BENCHMARK(BM_SampleOfSquare)->Arg(1)->Arg(3)->Arg(5);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
