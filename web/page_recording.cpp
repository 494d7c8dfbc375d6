/*
 * Opens a recording file when constructed, tells the page about it and has the page forget the old
 * recordings that recordingsToRemove picks. Later calls to flush push the written data to the file
 * and notify the page when its size has changed.
 */
#include "page_recording.h"

#include "page_calls.h"
#include "recordings_kept.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

namespace crumblet {

namespace {

constexpr const char* kFolder = "/recordings";

// The recordings the page keeps, as it listed them before the game started.
std::vector<ListedFile> keptRecordings()
{
    const std::unique_ptr<char, decltype(&std::free)> listing(crumblet_page_recordings(), &std::free);
    std::vector<ListedFile> files;
    std::istringstream lines(listing ? listing.get() : "");
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        // A line is a name, a tab and a number: "a", tab, "120" becomes {"a", 120}. A line without
        // a tab is skipped.
        if (tab == std::string::npos)
            continue;
        files.push_back({line.substr(0, tab), std::stoull(line.substr(tab + 1))});
    }
    return files;
}

} // namespace

PageRecording::PageRecording()
{
    std::error_code ignored;
    std::filesystem::create_directories(kFolder, ignored);
    const std::string name = recordingName(std::chrono::system_clock::now());
    writer_ = std::make_unique<RecordingWriter>(std::string(kFolder) + "/" + name, CRUMBLET_VERSION);
    // Without a usable file the page is told nothing and no old recording is given up.
    if (!writer_->ok())
        return;
    crumblet_page_record(writer_->path().c_str(), name.c_str());
    for (const std::string& old : recordingsToRemove(keptRecordings(), name, kKeptRecordings, kKeptRecordingBytes))
        crumblet_page_forget_recording(old.c_str());
}

void PageRecording::flush()
{
    if (!writer())
        return;
    writer_->flush();
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(writer_->path(), unknown);
    // A failed size query leaves written_ alone, so a later flush compares against the last size
    // reported.
    if (!unknown && bytes != written_) {
        written_ = bytes;
        crumblet_page_recording_grew();
    }
}

} // namespace crumblet
