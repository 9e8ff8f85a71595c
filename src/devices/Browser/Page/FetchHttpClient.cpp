/*
 * Sends requests through the browser's fetch and hands their answers out later, from Poll. Send
 * stores a Transfer under its fetch handle; OnDone finds the client through userData, and Finish
 * moves the outcome from _transfers to _arrived. Poll then completes the Pending that the caller
 * holds, so callers get browser answers at a known point in the frame and not inside the browser's
 * callback.
 */
#include "devices/Browser/Page/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>

#include <vector>
#include "platform/Scene/World.h"

namespace Gearvolt {

/// What one request keeps alive until the browser answers.
struct FetchHttpClient::Transfer {
  FetchHttpClient* Client = nullptr;
  HttpRequest Request;
  std::vector<std::string> HeaderTexts;
  std::vector<const char*> Headers;
  Pending<HttpResponse> Answer;
};

FetchHttpClient::FetchHttpClient(std::string baseUrl, double timeoutSeconds)
    : _base(std::move(baseUrl)), _timeoutMs(static_cast<unsigned long>(timeoutSeconds * 1000.0)) {
  while (!_base.empty() && _base.back() == '/') _base.pop_back();
}

FetchHttpClient::~FetchHttpClient() {
  // The browser may still answer; what it answers then goes nowhere.
  for (auto& [fetch, transfer] : _transfers) {
    fetch->userData = nullptr;
    transfer->Answer.Fail("the client closed");
  }
}

Pending<HttpResponse> FetchHttpClient::Send(HttpRequest request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->Client = this;
  // The request moves into the transfer first, since the fetch is given bare pointers to its body
  // and headers, which must stay valid until the answer comes.
  transfer->Request = std::move(request);
  for (const auto& [name, value] : transfer->Request.Headers) {
    transfer->HeaderTexts.push_back(name);
    transfer->HeaderTexts.push_back(value);
  }
  // A second loop on purpose: growing HeaderTexts moves its strings, so a c_str() taken while
  // filling it could dangle. The list runs name, value, name, value and ends with null.
  for (const std::string& text : transfer->HeaderTexts) transfer->Headers.push_back(text.c_str());
  transfer->Headers.push_back(nullptr);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strncpy(attributes.requestMethod, transfer->Request.Method.c_str(), sizeof(attributes.requestMethod) - 1);
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = _timeoutMs;
  attributes.requestHeaders = transfer->Headers.data();
  if (!transfer->Request.Body.empty()) {
    attributes.requestData = transfer->Request.Body.data();
    attributes.requestDataSize = transfer->Request.Body.size();
  }
  attributes.onsuccess = &FetchHttpClient::OnDone;
  // Both outcomes share one handler because an error status such as 404 also lands in onerror, yet
  // is a real answer and reaches the caller as a response with that Status.
  attributes.onerror = &FetchHttpClient::OnDone;
  Pending<HttpResponse> answer = transfer->Answer;
  attributes.userData = transfer.get();
  const std::string url = _base + transfer->Request.Target;
  emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
  if (!fetch) return Pending<HttpResponse>::Failed("the browser refused the request");
  _transfers[fetch] = std::move(transfer);
  return answer;
}

void FetchHttpClient::OnDone(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (!transfer) {
    emscripten_fetch_close(fetch);
    return;
  }
  transfer->Client->Finish(fetch);
}

void FetchHttpClient::Finish(emscripten_fetch_t* fetch) {
  auto found = _transfers.find(fetch);
  if (found == _transfers.end()) {
    emscripten_fetch_close(fetch);
    return;
  }
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  _transfers.erase(found);
  // Status 0 means no answer came at all: no network, refused, or timed out.
  if (fetch->status == 0) {
    emscripten_fetch_close(fetch);
    _arrived.emplace_back(transfer->Answer, Outcome<HttpResponse>::Failure("no answer from " + _base));
    return;
  }
  HttpResponse response;
  response.Status = fetch->status;
  // Copied before the close, which frees the fetch's data.
  response.Body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  emscripten_fetch_close(fetch);
  _arrived.emplace_back(transfer->Answer, Outcome<HttpResponse>::Success(std::move(response)));
}

void FetchHttpClient::Poll() {
  std::vector<std::pair<Pending<HttpResponse>, Outcome<HttpResponse>>> arrived;
  // Swapping first means that code run by an answer can add to _arrived without disturbing this
  // loop; such additions wait for the next Poll.
  arrived.swap(_arrived);
  for (auto& [answer, outcome] : arrived) {
    if (outcome) {
      answer.Resolve(std::move(outcome.Value()));
    } else {
      answer.Fail(outcome.Error());
    }
  }
}

int FetchHttpClient::AddTo(World& world) {
  // The system holds a plain pointer to this client, so the client must outlive it in the world.
  return world.AddSystem(Stage::Receive, [this](float) { Poll(); });
}

}  // namespace Gearvolt
