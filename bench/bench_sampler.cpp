// One whole sampler tick against its floor, the bare image read of the same square.
// Needs an X display (run it under Xvfb); both sides use a connection of their own.
#include "app/FormWidgets.h"
#include "platform/x11/XcbScreenReader.h"
#include "sampling/Sampler.h"
#include "ui_TFormGetcolor.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int Radius = 21;
const QPoint Spot(300, 300);

struct XConnection
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_window_t root = 0;
    XConnection()
    {
        if (!xcb_connection_has_error(c))
            root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    ~XConnection() { xcb_disconnect(c); }
    bool ok() const { return root != 0; }
    void warp(QPoint to)
    {
        xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, qint16(to.x()), qint16(to.y()));
        // A round trip, so the server has moved the pointer before the tick asks.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
};

// The main window's controls, shown, with the sampler wired as at start-up.
struct Rig
{
    QWidget window;
    Ui::TFormGetcolor ui;
    XcbScreenReader screen;
    std::unique_ptr<Sampler> sampler;

    Rig()
    {
        ui.setupUi(&window);
        sampler = std::make_unique<Sampler>(FormWidgets::sampler(ui), screen);
        window.move(600, 400);
        window.show();
        QCoreApplication::processEvents();
    }
};

void BM_BareImageRead(benchmark::State &state)
{
    XConnection x;
    if (!x.ok()) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        auto *reply = xcb_get_image_reply(
            x.c,
            xcb_get_image(x.c, XCB_IMAGE_FORMAT_Z_PIXMAP, x.root, qint16(Spot.x() - Radius),
                          qint16(Spot.y() - Radius), 2 * Radius, 2 * Radius, ~0u),
            nullptr);
        benchmark::DoNotOptimize(reply);
        std::free(reply);
    }
}
BENCHMARK(BM_BareImageRead)->UseRealTime();

// Still pointer: the tick reads the pointer and the square, and finds nothing to repaint.
void BM_SamplerTickStill(benchmark::State &state)
{
    XConnection x;
    Rig rig;
    if (!x.ok() || !rig.screen.canReadScreen()) {
        state.SkipWithError("no X display");
        return;
    }
    x.warp(Spot);
    rig.sampler->TimeGetcolorTimer();
    for (auto _ : state) {
        rig.sampler->TimeGetcolorTimer();
        QCoreApplication::processEvents();
    }
    if (rig.ui.lab_xy->text() != QStringLiteral("[300, 300]"))
        state.SkipWithError("the tick did not sample");
}
BENCHMARK(BM_SamplerTickStill)->UseRealTime();

// Moving pointer: every tick draws a new magnifier, swatch and texts and paints them.
void BM_SamplerTickMoving(benchmark::State &state)
{
    XConnection x;
    Rig rig;
    if (!x.ok() || !rig.screen.canReadScreen()) {
        state.SkipWithError("no X display");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        x.warp(Spot + QPoint(step++ % 50, 0));
        state.ResumeTiming();
        rig.sampler->TimeGetcolorTimer();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SamplerTickMoving)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
