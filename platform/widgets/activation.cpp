// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef BV_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace bv {
namespace {

const char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";

ActivationRequester& Requester() {
    static ActivationRequester requester;
    return requester;
}

#ifdef BV_HAVE_XCB
// Qt's own request says it comes from an application and carries the time of
// the last event this process saw, so a window manager that prevents focus
// stealing refuses it once the user has worked elsewhere. A pager's request
// is what a click on a task bar sends; window managers honour it.
bool AskWindowManager(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle()) return false;
    xcb_connection_t* c = x11->connection();
    static const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    const xcb_atom_t activeWindow = atom->atom;
    free(atom);
    if (activeWindow == XCB_ATOM_NONE) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->windowHandle()->winId());
    event.type = activeWindow;
    event.data.data32[0] = 2;  // source: a pager
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
}
#endif

void AskDesktop(QWidget* window, const QString& token) {
#ifdef BV_HAVE_XCB
    AskWindowManager(window);
#endif
    // QtWayland activates with the token in this variable when one is set
    // (and clears it); there is no other way to hand it a token from
    // elsewhere. Without a token the compositor decides alone. On X11 Qt's
    // own request stays for a window manager that ignores the pager's.
    const bool withToken =
        !token.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland");
    if (withToken) qputenv(kTokenVariable, token.toUtf8());
    window->activateWindow();
    if (withToken) qunsetenv(kTokenVariable);
}

}  // namespace

void RequestActivation(QWidget* window, const QString& token) {
    if (Requester()) return Requester()(window, token);
    AskDesktop(window, token);
}

void SetActivationRequester(ActivationRequester requester) {
    Requester() = std::move(requester);
}

QString TakeLaunchToken() {
    const QString token = qEnvironmentVariable(kTokenVariable);
    qunsetenv(kTokenVariable);
    return token;
}

}  // namespace bv
