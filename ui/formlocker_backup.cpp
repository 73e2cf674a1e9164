#include "ui/formlocker.h"

namespace bv {
void FormLocker::Backup() {}
void FormLocker::Restore() {}
}  // namespace bv
