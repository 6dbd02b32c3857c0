/*
 * Saves the results in two files. A totals block followed by the caller's hits section goes into
 * the report file, and the empty-run table, one fixed 25-byte record per slot, goes into its own
 * file from offset 0. Both files are written, then both are synced. At the first failing step both
 * files are undone, the table first, and FileError states what each file holds afterwards.
 */
#include "save_files.h"

#include "file_write.h"
#include "text_format.h"

namespace tamberlo {

namespace {

constexpr const char* kCrLf = "\r\n";

// The last `width` characters of the text after enough blanks: the fields
// of a fixed record are always exactly full.
std::string Field(const std::string& text, size_t width) {
  // Example: "12345" at width 4 keeps "2345"; "7" becomes "   7".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string TotalsBlock(const GameState& s) {
  const char* count = "# ### ### ##0";
  // A zero TotalBet shows text instead of a share, so nothing is divided by zero; otherwise 0.975
  // shows as " 97.500%".
  const std::string share =
      s.TotalBet == 0
          ? " no games yet"
          : FormatPattern(static_cast<double>(s.TotalWin) / static_cast<double>(s.TotalBet),
                          "### ##0.000%");
  return std::string(kCrLf) + std::string(60, '-') + kCrLf +                  //
         "Games     = " + FormatPattern(s.Games, count) + kCrLf +             //
         "Total Win = " + FormatPattern(s.TotalWin, count) + kCrLf +          //
         "Total Bet = " + FormatPattern(s.TotalBet, count) + kCrLf +          //
         "Total %   = " + share + kCrLf +                                      //
         kCrLf;
}

std::string EmptyRunsRecords(const GameState& s) {
  std::string records;
  // Each record is 4 + 10 + 9 characters plus CRLF, 25 bytes.
  records.reserve(kEmptyRunSlots * 25);
  for (int i = 0; i < kEmptyRunSlots; ++i) {
    const int64_t runs = s.EmptyRuns[i];
    const std::string share =
        s.Games == 0 ? "no games"
                     : FormatPattern(static_cast<double>(runs) / static_cast<double>(s.Games),
                                     "0.0000%");
    // Example: slot 3 with 5 runs in 1000 games gives "   3         5  0.5000%".
    records += Field(PlainText(int64_t{i}), 4) + Field(PlainText(runs), 10) + Field(share, 9) + kCrLf;
  }
  return records;
}

void SaveResults(const GameState& s, std::string_view hitsSection) {
  const std::string records = EmptyRunsRecords(s);
  InPlaceFile report(s.ReportFileName, 0, "may end in a partial block of this Save");
  InPlaceFile emptyRuns(kEmptyRunsFileName, static_cast<off_t>(records.size()), "may hold part of this Save's table");
  // failed follows the step under way, so the message names the file whose call returned the
  // error.
  InPlaceFile* failed = &report;
  int error = report.Open();
  if (error == 0) error = report.Write(TotalsBlock(s) + std::string(hitsSection), report.Length());
  if (error == 0) failed = &emptyRuns, error = emptyRuns.Open();
  if (error == 0) error = emptyRuns.Write(records, 0);
  // The syncs come only after both writes succeeded.
  if (error == 0) failed = &report, error = report.Sync();
  if (error == 0) failed = &emptyRuns, error = emptyRuns.Sync();
  if (error == 0) return;

  const std::string message = failed->Failure(error);
  // Undone in the reverse order of the writes: where both names lead to one
  // file, the table's former bytes were read after the report had grown.
  const std::string emptyRunsLeft = emptyRuns.Undo();
  const std::string reportLeft = report.Undo();
  // Empty texts from both Undo calls mean both files were brought back.
  if (reportLeft.empty() && emptyRunsLeft.empty()) {
    throw FileError(message + " Nothing was saved: " + report.Name() + " and " + emptyRuns.Name() +
                    " are as they were.");
  }
  const auto state = [](const InPlaceFile& file, const std::string& left) {
    return left.empty() ? file.Name() + " is as it was" : left;
  };
  throw FileError(message + " The Save is incomplete: " + state(report, reportLeft) + "; " +
                  state(emptyRuns, emptyRunsLeft) + ".");
}

}  // namespace tamberlo
