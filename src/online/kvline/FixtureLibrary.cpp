// Stand-ins for libKVline.so that the tests of the start-up check load from their own
// folders: one answers online, one offline, one lacks the export.
#ifdef KVLINE_FIXTURE_RESULT
extern "C" __attribute__((visibility("default"))) bool ComputerIsOnline() noexcept
{
    return KVLINE_FIXTURE_RESULT;
}
#else
extern "C" __attribute__((visibility("default"))) bool SomethingElse() noexcept
{
    return true;
}
#endif
