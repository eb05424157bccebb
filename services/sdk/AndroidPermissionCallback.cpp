/*
 * Carries the permission plugin's answers to the listeners by way of the main thread. The
 * constructor joins the given actions to their events, then registers one handler per interface
 * method; a handler reads the permission name on the calling thread and relays a task that ends in
 * Dispatch. The public methods reach Dispatch directly, with no relay, so they belong on the main
 * thread.
 */
#include "services/sdk/AndroidPermissionCallback.h"

#include "services/sdk/MainThreadRelay.h"

namespace Halvern {

namespace {

// The listeners as they stand when the answer arrives travel with it, so the task on the
// main thread needs nothing of the proxy, which the bridge may already have let go.
struct Listeners {
    Run<std::string> granted, denied, deniedForGood;
};

// A kind of 0 means granted, 1 denied, and anything else denied for good, which falls back to
// denied when deniedForGood has no listener.
void Dispatch(const Listeners& l, int kind, const std::string& name) {
    if (kind == 0) {
        if (l.granted) l.granted(name);
    } else if (kind == 1) {
        if (l.denied) l.denied(name);
    } else if (l.deniedForGood) {
        l.deniedForGood(name);
    } else if (l.denied) {
        l.denied(name);
    }
}

}  // namespace

AndroidPermissionCallback::AndroidPermissionCallback(Action onGranted, Action onDenied, Action onDeniedAndDontAskAgain)
    : NativeProxy(kInterfaceName) {
    if (onGranted) OnPermissionGrantedAction += Run<std::string>(std::move(onGranted));
    if (onDenied) OnPermissionDeniedAction += Run<std::string>(std::move(onDenied));
    if (onDeniedAndDontAskAgain) OnPermissionDeniedAndDontAskAgainAction += Run<std::string>(std::move(onDeniedAndDontAskAgain));
    // Built after the joins above, since the handlers work from this and not from the members.
    const Listeners listeners{OnPermissionGrantedAction, OnPermissionDeniedAction, OnPermissionDeniedAndDontAskAgainAction};
    // The position in this array is the kind passed to Dispatch, so the two orders must match.
    const char* methods[] = {"OnPermissionGranted", "OnPermissionDenied", "OnPermissionDeniedAndDontAskAgain"};
    for (int kind = 0; kind < 3; ++kind) {
        On(methods[kind], [listeners, kind](const Engine::NativeArgs& args) {
            // An answer without arguments is still delivered, with an empty name.
            std::string name = args.empty() ? std::string() : args[0].ToString();
            RelayToMainThread("AndroidPermissionCallback",
                              [listeners, kind, name = std::move(name)] { Dispatch(listeners, kind, name); });
            return Engine::Value();
        });
    }
}

void AndroidPermissionCallback::OnPermissionGranted(const std::string& name) const {
    Dispatch({OnPermissionGrantedAction, OnPermissionDeniedAction, OnPermissionDeniedAndDontAskAgainAction}, 0, name);
}

void AndroidPermissionCallback::OnPermissionDenied(const std::string& name) const {
    Dispatch({OnPermissionGrantedAction, OnPermissionDeniedAction, OnPermissionDeniedAndDontAskAgainAction}, 1, name);
}

void AndroidPermissionCallback::OnPermissionDeniedAndDontAskAgain(const std::string& name) const {
    Dispatch({OnPermissionGrantedAction, OnPermissionDeniedAction, OnPermissionDeniedAndDontAskAgainAction}, 2, name);
}

}  // namespace Halvern
