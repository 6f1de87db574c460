#include "window/main_window.h"
#include <gtest/gtest.h>
TEST(Placeholder, Window) { velmora::MainWindow w; EXPECT_EQ(w.controls().hexvalue->text(), "FFFFFF"); }
