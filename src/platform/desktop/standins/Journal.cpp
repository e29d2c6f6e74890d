/*
 * Appends entries to a file that opens with the first of them, and keeps count of its bytes. When
 * the next line would not fit, StartAfresh sets the file aside and begins again.
 */
#include "platform/desktop/standins/Journal.h"

#include "support/Json.h"
#include "support/PrivateFiles.h"

namespace torvik::desktop {
namespace fs = std::filesystem;

void Journal::Record(std::string_view what, const Json& details) {
    Json entry{{"unixMs", clock_.Now().time_since_epoch().count()}, {"what", what}};
    if (details.is_object()) entry.update(details);
    const std::string line = DumpJson(entry) + "\n";
    // A line larger than a whole file would not fit even after starting afresh.
    if (line.size() > kLargestFile) return;

    if (!file_.is_open()) Open();
    if (size_ + line.size() > kLargestFile) StartAfresh();
    file_ << line << std::flush;
    size_ += line.size();
}

void Journal::Open() {
    std::error_code error;
    MakePrivateFolder(path_.parent_path(), error);
    if (TryMakePrivateFile(path_)) file_.open(path_, std::ios::app);
    // Lines from earlier runs count towards the limit too.
    size_ = fs::file_size(path_, error);
    if (error) size_ = 0;
}

void Journal::StartAfresh() {
    file_.close();
    std::error_code ignored;
    // So analytics.jsonl becomes analytics.previous.jsonl.
    fs::rename(path_, fs::path(path_).replace_extension(".previous.jsonl"), ignored);
    if (TryMakePrivateFile(path_)) file_.open(path_, std::ios::trunc);
    size_ = 0;
}

}  // namespace torvik::desktop
