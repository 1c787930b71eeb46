/*
 * Turns a content folder into baked files and an index of them, and repeats only the jobs whose
 * inputs have changed. Bake plans the jobs, sorts out those that the ledger of the last bake still
 * covers, runs the others in parallel and merges both into a new ledger, from which the index is
 * made. Results stay in memory until the index has been checked, so a bake with reported errors
 * writes nothing.
 */
#include "bake/bakery.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "bake/catalogue.h"
#include "bake/parallel.h"
#include "bake/plan.h"

namespace bake {
namespace {

/// Raise this whenever the tool starts to make something else from the same sources.
constexpr int kFormatVersion = 2;
constexpr const char* kIndexFile = "index.json";
constexpr const char* kLedgerFile = ".ledger.json";

/// By job label: the stamp of the job's inputs and the index entries of its outputs.
using Ledger = nlohmann::json;

Ledger ReadLedger(const Path& out) {
  if (!exists(out / kLedgerFile)) return Ledger::object();
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object. A
  // damaged ledger thus counts as an empty one, and everything is baked again.
  const Ledger ledger = Ledger::parse(ReadFile(out / kLedgerFile), nullptr, false);
  return ledger.is_object() ? ledger : Ledger::object();
}

std::string Stamp(const Job& job) {
  // Version 2 with a hash of 255 gives "2-ff". A new version changes every stamp and so makes
  // every job due.
  return fmt::format("{}-{:x}", kFormatVersion, Hash(job.inputs));
}

std::string FileOf(const Ledger& output) { return output.at("entry").at("file"); }

bool IsUpToDate(const Job& job, const Ledger& ledger, const Path& out) {
  const auto record = ledger.find(job.Label());
  if (record == ledger.end() || record->at("stamp") != Stamp(job)) return false;
  const Ledger& outputs = record->at("outputs");
  // Only the presence of the files is checked, not their contents. A job that made no outputs is
  // judged by its stamp alone.
  return std::all_of(outputs.begin(), outputs.end(),
                     [&](const Ledger& output) { return exists(out / FileOf(output)); });
}

Path FileOf(const Job& job, const Output& output) {
  // A source guns/a.png with an output named b and the extension .bin goes to guns/b.bin.
  return job.source.parent_path() / (output.name + output.extension);
}

Ledger RecordOf(const Job& job, const std::vector<Output>& made) {
  Ledger outputs = Ledger::array();
  for (const Output& output : made) {
    Ledger entry = output.details;
    // The generic form has forward slashes on every platform, so the ledger and the index read the
    // same everywhere.
    entry["file"] = FileOf(job, output).generic_string();
    outputs.push_back({{"kind", output.kind}, {"name", output.name}, {"entry", entry}});
  }
  return {{"stamp", Stamp(job)}, {"outputs", outputs}};
}

/// What the due jobs made, held until the whole bake has succeeded.
struct Made {
  /// By job label, as in the ledger.
  Ledger records = Ledger::object();
  std::vector<std::pair<Path, std::string>> files;
};

Made RunAll(const std::vector<const Job*>& jobs, Report& report) {
  Made made;
  std::mutex mutex;
  ParallelFor(jobs.size(), [&](std::size_t index) {
    const Job& job = *jobs[index];
    try {
      // Runs outside the lock, so that the jobs really work side by side and only the collecting
      // takes turns.
      std::vector<Output> outputs = job.run();
      const std::lock_guard lock(mutex);
      made.records[job.Label()] = RecordOf(job, outputs);
      for (Output& output : outputs)
        made.files.emplace_back(FileOf(job, output), std::move(output.bytes));
    } catch (const std::exception& error) {
      // Unwinding has already released the lock of the try block, so taking the mutex again cannot
      // block on itself.
      const std::lock_guard lock(mutex);
      report.errors.push_back(job.Label() + ": " + error.what());
    }
  });
  return made;
}

std::set<std::string> FilesOf(const Ledger& ledger) {
  std::set<std::string> files;
  for (const Ledger& record : ledger) {
    for (const Ledger& output : record.at("outputs")) files.insert(FileOf(output));
  }
  return files;
}

void RemoveStaleFiles(const Ledger& before, const Ledger& after, const Path& out) {
  const std::set<std::string> current = FilesOf(after);
  for (const std::string& file : FilesOf(before)) {
    // A file that has passed from one job to another is still in the new ledger, and so it stays.
    if (!current.contains(file)) remove(out / file);
  }
}

nlohmann::json MakeIndex(const Ledger& ledger, Report& report) {
  nlohmann::json index = nlohmann::json::object();
  std::map<std::pair<std::string, std::string>, std::string> owners;
  // The labels come in sorted order. When two jobs make the same kind and name, the first label
  // keeps the entry, whichever job finished first.
  for (const auto& [label, record] : ledger.items()) {
    for (const Ledger& output : record.at("outputs")) {
      const std::string kind = output.at("kind");
      const std::string name = output.at("name");
      const auto [owner, isNew] = owners.emplace(std::pair(kind, name), label);
      if (isNew) {
        index[kind][name] = output.at("entry");
      } else {
        report.errors.push_back(
            fmt::format("{}: the {} \"{}\" also comes from {}", label, kind, name, owner->second));
      }
    }
  }
  return index;
}

}  // namespace

Report Bake(const Path& content, const Path& out) {
  const Plan plan = PlanJobs(content);
  Report report{.errors = plan.errors};
  const Ledger before = ReadLedger(out);
  Ledger kept = Ledger::object();
  // Points into plan.jobs, which is constant and outlives the run.
  std::vector<const Job*> due;
  for (const Job& job : plan.jobs) {
    if (IsUpToDate(job, before, out)) {
      kept[job.Label()] = before.at(job.Label());
      ++report.kept;
    } else {
      due.push_back(&job);
    }
  }
  const Made made = RunAll(due, report);
  Ledger ledger = kept;
  ledger.update(made.records);
  const nlohmann::json index = MakeIndex(ledger, report);
  // Looks at the whole index, so what was kept is checked against the content along with what is
  // new.
  CheckCatalogue(content, index, report.errors);
  // Parallel jobs fail in no fixed order, and sorting makes the report read the same each time.
  std::sort(report.errors.begin(), report.errors.end());
  // The game would otherwise run on a part of this bake, with what it failed to make missing.
  if (!report.errors.empty()) return report;

  // Written first too, so that an interrupted bake vouches for no file it may have replaced.
  WriteFile(out / kLedgerFile, kept.dump());
  for (const auto& [file, bytes] : made.files) WriteFile(out / file, bytes);
  report.baked = static_cast<int>(made.records.size());
  // Comes after the writing, so old files go only once the new ones are there.
  RemoveStaleFiles(before, ledger, out);
  WriteFile(out / kIndexFile, index.dump());
  // Only from here on do the new files count as up to date for the next bake.
  WriteFile(out / kLedgerFile, ledger.dump());
  return report;
}

}  // namespace bake
