#include "startup.h"

#include <cstdio>
#include <exception>

#include "corvello_binding.h"
#include "file_failure.h"
#include "game_load.h"
#include "ui_platform.h"
#include "working_folder.h"

namespace tamberlo::ui {

std::unique_ptr<frmQuorvane> Main(GameState& state, RunLogs& logs) {
  IgnoreWriteSignals();  // before the report, the first file written
  corvello::SetFailureReporter(
      [](const std::string& message) { MessageBox(nullptr, QString::fromStdString(message)); });
  try {
    // Before any file of the folder is written or emptied.
    ClaimWorkingFolder("Start this one in a folder of its own, so that neither spoils the other's files.");
    LoadGame(state, kDefinitionFileName, &corvello::rng_Init);
    auto window = std::make_unique<frmQuorvane>(state, logs, &corvello::rng_GenNumber);
    window->Form_Load();
    window->ShowWindows();
    return window;
  } catch (const std::exception& error) {
    ReportError(error.what());
    return nullptr;
  }
}

}  // namespace tamberlo::ui
