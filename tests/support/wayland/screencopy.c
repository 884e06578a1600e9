/* The tests' reading of what an output of a wlroots compositor shows: its own pixels, as the
 * compositor holds them, without the cursor, written to standard output as a binary PPM.
 *   screencopy OUTPUT-NAME
 * grim is no such reading: it scales each output to its logical size times the scale, so
 * that an output of 853 logical pixels at 1.5 comes back blended. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wlr-screencopy-client.h"

struct output {
    struct wl_output *output;
    char name[64];
};

static struct wl_shm *shm;
static struct zwlr_screencopy_manager_v1 *manager;
static struct output outputs[8];
static int output_count;
static uint32_t format, width, height, stride, flags;
static int buffer_known, done, failed;

static void on_global(void *data, struct wl_registry *registry, uint32_t name,
                      const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, wl_shm_interface.name) == 0)
        shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface,
                                   version < 3 ? version : 3);
    else if (strcmp(interface, wl_output_interface.name) == 0 && version >= 4 && output_count < 8)
        outputs[output_count++].output = wl_registry_bind(registry, name, &wl_output_interface, 4);
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_geometry(void *d, struct wl_output *o, int32_t x, int32_t y, int32_t pw, int32_t ph,
                        int32_t sub, const char *make, const char *model, int32_t transform)
{
    (void)d, (void)o, (void)x, (void)y, (void)pw, (void)ph, (void)sub, (void)make, (void)model,
        (void)transform;
}
static void on_mode(void *d, struct wl_output *o, uint32_t f, int32_t w, int32_t h, int32_t r)
{
    (void)d, (void)o, (void)f, (void)w, (void)h, (void)r;
}
static void on_done(void *d, struct wl_output *o) { (void)d, (void)o; }
static void on_scale(void *d, struct wl_output *o, int32_t s) { (void)d, (void)o, (void)s; }
static void on_name(void *data, struct wl_output *o, const char *name)
{
    (void)o;
    snprintf(((struct output *)data)->name, sizeof((struct output *)data)->name, "%s", name);
}
static void on_description(void *d, struct wl_output *o, const char *s) { (void)d, (void)o, (void)s; }

static const struct wl_output_listener output_listener = {on_geometry, on_mode,  on_done,
                                                          on_scale,    on_name, on_description};

static void on_buffer(void *d, struct zwlr_screencopy_frame_v1 *f, uint32_t fmt, uint32_t w,
                      uint32_t h, uint32_t s)
{
    (void)d, (void)f;
    format = fmt, width = w, height = h, stride = s;
    buffer_known = 1;
}
static void on_flags(void *d, struct zwlr_screencopy_frame_v1 *f, uint32_t fl)
{
    (void)d, (void)f;
    flags = fl;
}
static void on_ready(void *d, struct zwlr_screencopy_frame_v1 *f, uint32_t a, uint32_t b, uint32_t c)
{
    (void)d, (void)f, (void)a, (void)b, (void)c;
    done = 1;
}
static void on_failed(void *d, struct zwlr_screencopy_frame_v1 *f)
{
    (void)d, (void)f;
    failed = 1;
}
static void on_damage(void *d, struct zwlr_screencopy_frame_v1 *f, uint32_t x, uint32_t y,
                      uint32_t w, uint32_t h)
{
    (void)d, (void)f, (void)x, (void)y, (void)w, (void)h;
}
static void on_dmabuf(void *d, struct zwlr_screencopy_frame_v1 *f, uint32_t fmt, uint32_t w,
                      uint32_t h)
{
    (void)d, (void)f, (void)fmt, (void)w, (void)h;
}
static void on_buffer_done(void *d, struct zwlr_screencopy_frame_v1 *f) { (void)d, (void)f; }

static const struct zwlr_screencopy_frame_v1_listener frame_listener = {
    on_buffer, on_flags, on_ready, on_failed, on_damage, on_dmabuf, on_buffer_done};

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: screencopy OUTPUT-NAME\n");
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "screencopy: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    for (int i = 0; i < output_count; ++i)
        wl_output_add_listener(outputs[i].output, &output_listener, &outputs[i]);
    wl_display_roundtrip(display);
    struct wl_output *wanted = NULL;
    for (int i = 0; i < output_count; ++i)
        if (strcmp(outputs[i].name, argv[1]) == 0)
            wanted = outputs[i].output;
    if (!shm || !manager || !wanted) {
        fprintf(stderr, "screencopy: no screen copy of %s here\n", argv[1]);
        return 1;
    }
    struct zwlr_screencopy_frame_v1 *frame =
        zwlr_screencopy_manager_v1_capture_output(manager, 0, wanted);
    zwlr_screencopy_frame_v1_add_listener(frame, &frame_listener, NULL);
    while (!buffer_known && wl_display_dispatch(display) >= 0) {
    }
    if (format != WL_SHM_FORMAT_XRGB8888 && format != WL_SHM_FORMAT_ARGB8888) {
        fprintf(stderr, "screencopy: pixel format %#x is not read here\n", format);
        return 1;
    }
    const size_t size = (size_t)stride * height;
    int fd = memfd_create("screencopy", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, (off_t)size) != 0)
        return 1;
    unsigned char *pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    struct wl_shm_pool *pool = wl_shm_create_pool(shm, fd, (int32_t)size);
    struct wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, (int32_t)width,
                                                         (int32_t)height, (int32_t)stride, format);
    zwlr_screencopy_frame_v1_copy(frame, buffer);
    while (!done && !failed && wl_display_dispatch(display) >= 0) {
    }
    if (!done) {
        fprintf(stderr, "screencopy: the compositor did not copy %s\n", argv[1]);
        return 1;
    }
    printf("P6\n%u %u\n255\n", width, height);
    for (uint32_t row = 0; row < height; ++row) {
        const uint32_t y = flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT ? height - 1 - row : row;
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char *p = pixels + (size_t)y * stride + (size_t)x * 4; /* B G R x */
            const unsigned char rgb[3] = {p[2], p[1], p[0]};
            fwrite(rgb, 1, 3, stdout);
        }
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
