# `cmake --graphviz` draws only our libraries and programs (docs/layers.png).
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^tst_" "^colvane_test" "^colvane_e2e" "^kvline_fixture" "^bench_"
    "^startup_time" "^fuzz_" "colvane_fuzzers" "colvane_warnings" "notice_server" "^vpointer" "^fakeinput" "colvane_desktop_support" "colvane_forms_other_files" "colvane-probed" "colvane_notice_server" "_resources_" "sampler_driver" "bare_qt_window" "colvane_fake_notifications" "^screencopy$" "_lupdate" "_lrelease"
    "_autogen")
