#include "ui/formlocker.h"

namespace bv {
void FormLocker::ResumeSelected() {}
void FormLocker::ResumeAll() {}
}  // namespace bv
