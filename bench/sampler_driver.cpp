// Drives the X server for bench/cpu.sh: moves the pointer as a mouse does, or changes the
// colour under a still pointer and times how long the program takes to show it.
//   sampler_driver move SECONDS
//   sampler_driver to X Y
//   sampler_driver flip SECONDS X Y SHOWN_X SHOWN_Y
// flip paints a 60 x 60 window centred at (X, Y) in a new colour ten times a second, and
// after each change watches the root window's pixel at (SHOWN_X, SHOWN_Y), where the
// program shows the colour, until it has the new colour. to moves the pointer once, for
// bench/desktops.sh's latency, and prints when (CLOCK_MONOTONIC nanoseconds).
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr long FrameNs = 16'666'667;
constexpr long FlipNs = 100'000'000;
constexpr double OneFrameMs = 1000.0 / 60;

long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000L + t.tv_nsec;
}

void sleepUntil(long ns)
{
    const timespec t{ns / 1'000'000'000L, ns % 1'000'000'000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

void sync(xcb_connection_t *c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

unsigned pixelAt(xcb_connection_t *c, xcb_window_t root, int x, int y)
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, short(x), short(y), 1, 1, ~0u),
        nullptr);
    if (!reply)
        return 0;
    unsigned value = 0;
    std::memcpy(&value, xcb_get_image_data(reply), sizeof value);
    std::free(reply);
    return value & 0xFFFFFF;
}

int move(xcb_connection_t *c, xcb_window_t root, int seconds)
{
    const long start = nowNs();
    for (long i = 0; i < seconds * 60L; ++i) {
        // A path over the root window, clear of the program's window.
        const int x = 100 + int(i % 400), y = 100 + int((i / 4) % 300);
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, short(x), short(y),
                            XCB_NONE);
        xcb_flush(c);
        sleepUntil(start + (i + 1) * FrameNs);
    }
    sync(c);
    return 0;
}

int moveOnce(xcb_connection_t *c, xcb_window_t root, int x, int y)
{
    // The latency counts from here, after the driver's own start.
    std::printf("%ld\n", nowNs());
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, short(x), short(y),
                        XCB_NONE);
    sync(c);
    return 0;
}

int flip(xcb_connection_t *c, const xcb_screen_t *screen, int seconds, int x, int y, int shownX,
         int shownY)
{
    const xcb_window_t window = xcb_generate_id(c);
    const unsigned first[] = {0x808080, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, short(x - 30), short(y - 30),
                      60, 60, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, first);
    xcb_map_window(c, window);
    sync(c);
    sleepUntil(nowNs() + 500'000'000L);

    std::vector<double> latencies;
    int changes = 0;
    const long start = nowNs();
    for (long i = 0; i < seconds * 10L; ++i) {
        sleepUntil(start + i * FlipNs);
        const unsigned colour = (i % 2 ? 0x20C040u : 0xC04020u) + unsigned(i % 50);
        xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXEL, &colour);
        xcb_clear_area(c, 0, window, 0, 0, 0, 0);
        sync(c);
        ++changes;
        const long changed = nowNs();
        while (nowNs() - changed < FlipNs / 2) {
            if (pixelAt(c, screen->root, shownX, shownY) == colour) {
                latencies.push_back((nowNs() - changed) / 1e6);
                break;
            }
            sleepUntil(nowNs() + 500'000L);
        }
    }
    xcb_destroy_window(c, window);
    sync(c);

    std::sort(latencies.begin(), latencies.end());
    const auto within = std::count_if(latencies.begin(), latencies.end(),
                                      [](double ms) { return ms <= OneFrameMs; });
    std::printf("%d changes, %zu shown, %ld within one frame (16.7 ms); latency median %.1f ms, "
                "max %.1f ms\n",
                changes, latencies.size(), long(within),
                latencies.empty() ? 0.0 : latencies[latencies.size() / 2],
                latencies.empty() ? 0.0 : latencies.back());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "sampler_driver: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    int result = 2;
    if (argc == 3 && std::strcmp(argv[1], "move") == 0)
        result = move(c, screen->root, std::atoi(argv[2]));
    else if (argc == 4 && std::strcmp(argv[1], "to") == 0)
        result = moveOnce(c, screen->root, std::atoi(argv[2]), std::atoi(argv[3]));
    else if (argc == 7 && std::strcmp(argv[1], "flip") == 0)
        result = flip(c, screen, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      std::atoi(argv[5]), std::atoi(argv[6]));
    else
        std::fprintf(stderr, "usage: sampler_driver move SECONDS | to X Y | flip SECONDS X Y "
                             "SHOWN_X SHOWN_Y\n");
    xcb_disconnect(c);
    return result;
}
