// Built in, so that a test program behaves the same with and without CTest.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0:suppressions='" KIV_LEAK_SUPPRESSIONS "'";
}
