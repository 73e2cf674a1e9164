#include "platform/events.h"

#include <QCoreApplication>

namespace bv {

void DoEvents(int passes) {
    if (!QCoreApplication::instance()) return;
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

}  // namespace bv
