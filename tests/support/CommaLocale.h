#pragma once

#include <cstdlib>

// A base class that sets a locale with a decimal comma in the environment, so that a fixture built
// after it starts KIV in that locale. Its user links kiv_test_locales.
struct CommaLocale {
  CommaLocale() {
    setenv("LOCPATH", KIV_TEST_LOCALES, 1);
    setenv("LC_ALL", "de_DE", 1);
  }
};
