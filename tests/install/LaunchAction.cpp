// Launches an action of a desktop entry as a desktop does, by GLib's own
// g_desktop_app_info_launch_action, for the desktop entry test: gio launch
// starts an entry's main Exec only. GLib is loaded when the helper runs, as
// its headers are in no package the tests need; its library comes with gio.
// Usage: ktw52-launch-action ENTRY ACTION; 1 when the entry cannot be read
// or has no such action.
// SPDX-License-Identifier: MIT
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace {

// The few GLib functions used, as GLib declares them: a GDesktopAppInfo is a
// pointer the helper only passes on.
using TNewFromFilename = void* (*)(const char* filename);
using TListActions = const char* const* (*)(void* info);
using TLaunchAction = void (*)(void* info, const char* action, void* context);

bool HasAction(const char* const* actions, const char* action) {
  for (; actions && *actions; ++actions) {
    if (std::strcmp(*actions, action) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ktw52-launch-action ENTRY ACTION\n");
    return 2;
  }
  void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW);
  if (!gio) {
    std::fprintf(stderr, "ktw52-launch-action: %s\n", dlerror());
    return 1;
  }
  const auto new_from_filename =
      reinterpret_cast<TNewFromFilename>(dlsym(gio, "g_desktop_app_info_new_from_filename"));
  const auto list_actions =
      reinterpret_cast<TListActions>(dlsym(gio, "g_desktop_app_info_list_actions"));
  const auto launch_action =
      reinterpret_cast<TLaunchAction>(dlsym(gio, "g_desktop_app_info_launch_action"));
  if (!new_from_filename || !list_actions || !launch_action) {
    std::fprintf(stderr, "ktw52-launch-action: GLib lacks the desktop entry functions\n");
    return 1;
  }
  void* info = new_from_filename(argv[1]);
  if (!info) {
    std::fprintf(stderr, "ktw52-launch-action: GLib cannot read %s\n", argv[1]);
    return 1;
  }
  if (!HasAction(list_actions(info), argv[2])) {
    std::fprintf(stderr, "ktw52-launch-action: %s has no action %s\n", argv[1], argv[2]);
    return 1;
  }
  launch_action(info, argv[2], nullptr);
  return 0;
}
