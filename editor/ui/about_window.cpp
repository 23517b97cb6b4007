// The About window: a second window with its own loop; the main window's events wait.
#include "editor/ui/about_window.h"

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/settings.h"

namespace editor {

void showAboutWindow(gui::Toolkit& ui) {
  const gui::WindowId about = ui.openWindow({kProgramName, 250, 100, std::nullopt, false, false, std::nullopt});
  // Without a window there would be no Close event to end the loop.
  if (about == 0) return;
  ui.addText(about, id::kAboutText, gui::kNoPage, {40, 30, 240, 30}, "Mosaiker V1.10 by Odran / Vintrix");
  ui.addLink(about, id::kAboutLink, gui::kNoPage, {25, 60, 240, 30}, "Click For Latest Version / Documentation", false);
  for (;;) {
    const std::optional<gui::Event> event = ui.waitEvent(20);
    // The wait can end without an event; the loop then simply waits again.
    if (!event) continue;
    if (event->kind == gui::EventKind::Close) break;
    // Gadget events count only from this window, as the main window's can arrive here too.
    if (event->window == about && event->kind == gui::EventKind::Gadget && event->id == id::kAboutLink)
      ui.openUrl(kWebPageAddress);
  }
  // Reached only through the Close event, which ends the loop but leaves the closing to this call.
  ui.closeWindow(about);
}

}  // namespace editor
