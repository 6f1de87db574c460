#pragma once
// What tests and benchmarks reach inside the image selector: the threads pictures load in, to
// hold a load under way or wait for a stopped one to end.

#include "selector/image_selector.h"

#include <QThreadPool>

namespace velmora {

struct ImageSelectorTestAccess
{
    static QThreadPool& loadThreads(ImageSelector& selector) { return selector.loadThreads(); }
};

} // namespace velmora
