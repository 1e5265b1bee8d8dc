/*
 * Queues named screenshot requests and writes them out together when flushed. Request stores a
 * cleaned name in one state shared by the whole process, and Flush turns each stored name into a
 * numbered PNG through the renderer, then empties the queue. Nothing is drawn between the saves of
 * one flush, so its pictures all show the same screen.
 */
#include "engine/render/Screenshots.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "engine/render/Renderer2D.h"

namespace engine {

namespace {

struct State {
  std::filesystem::path directory;
  std::vector<std::string> pending;
  int next = 0;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void Screenshots::SetDirectory(std::filesystem::path directory) {
  State& state = Shared();
  // Giving the same folder again keeps the numbering and the pending requests.
  if (directory == state.directory) return;
  // A new folder is a new run's pictures: numbered from 0000, with nothing
  // still pending from the old one.
  state.directory = std::move(directory);
  state.pending.clear();
  state.next = 0;
}

const std::filesystem::path& Screenshots::Directory() { return Shared().directory; }

std::size_t Screenshots::PendingCount() { return Shared().pending.size(); }

std::string Screenshots::SafeName(std::string_view name) {
  std::string safe;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    safe.push_back(plain ? c : '_');
  }
  // Only dots could still mean "this folder" or "the one above".
  if (safe.find_first_not_of('.') == std::string::npos) safe = "screen" + safe;
  return safe;
}

void Screenshots::Request(std::string_view name) {
  if (!Enabled()) return;
  Shared().pending.push_back(SafeName(name));
}

std::vector<std::filesystem::path> Screenshots::Flush(Renderer2D& renderer) {
  State& state = Shared();
  std::vector<std::filesystem::path> written;
  if (state.pending.empty()) return written;
  std::error_code error;
  // The error code overload reports failure without throwing, and the loop below still runs.
  std::filesystem::create_directories(state.directory, error);
  if (error) spdlog::error("Screenshots - cannot create {}: {}", state.directory.string(), error.message());
  for (const std::string& name : state.pending) {
    char number[16];
    // The number advances even when the save fails, so a failure leaves a gap, and two requests
    // with the same name never share a file within one run.
    std::snprintf(number, sizeof(number), "%04d-", state.next++);
    const std::filesystem::path path = state.directory / (number + name + ".png");
    if (renderer.SavePng(path.string())) written.push_back(path);
  }
  state.pending.clear();
  return written;
}

}  // namespace engine
