#include "startup/launch.h"

#include <QDir>

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "security/dialogs/frmlogin.h"
#include "startup/commandline.h"
#include "startup/state.h"
#include "store/folderdb.h"
#include "ui/formlocker.h"

namespace bv {

void Main(const QString& commandLine) {
    ProcessState& s = State();
    s.ThemeBackColor = 0xFFFFEE;
    s.DoubleLineBreak = QStringLiteral("\r\n\r\n");
    s.DocumentsPath = GetDocumentsPath();

    const StartBranch branch = ReadCommandLine(commandLine);
    // Read the command line first (a relative folder there is the caller's),
    // then stand in the home folder so that this process never blocks the
    // hiding of a folder by standing in it.
    QDir::setCurrent(paths::HomeFolder());

    switch (branch) {
        case StartBranch::HideRequest:
            return;
        case StartBranch::DirectOpen:
            // The main window opens at once only for the stored form of the
            // master password; any other text takes the normal start, so that
            // no command line opens the list without the password.
            if (!s.CurrentMasterCipher.isEmpty() &&
                s.CurrentMasterCipher == StoredMasterPassword()) {
                (new FormLocker)->show();
                return;
            }
            s.CurrentMasterCipher.clear();
            [[fallthrough]];
        case StartBranch::NormalStart:
        case StartBranch::OpenRequest:
        case StartBranch::HandOff:
            SetApplicationTitle(ApplicationExeTitle);
            (new frmLogin([] { (new FormLocker)->show(); }))->show();
            return;
    }
}

}  // namespace bv
