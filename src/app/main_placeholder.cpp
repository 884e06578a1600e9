namespace { [[maybe_unused]] constexpr int app_placeholder = 0; }
