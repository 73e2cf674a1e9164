#include "ui/formlocker.h"

namespace bv {
void FormLocker::ShowHowTo() {}
void FormLocker::ShowContents() {}
void FormLocker::ShowWeb() {}
void FormLocker::ShowEmail() {}
void FormLocker::ShowAbout() {}
}  // namespace bv
