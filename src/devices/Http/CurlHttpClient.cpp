/*
 * Send builds one curl easy handle per request and files its Transfer under that handle; Poll
 * drives them all and passes each finished one to Finish, which completes the answer. Nothing
 * moves between polls, so Poll, or the system AddTo registers, has to run regularly. A Transfer
 * owns the buffers curl points into, so it must outlive its handle.
 */
#include "devices/Http/CurlHttpClient.h"

#include <curl/curl.h>

#include "platform/Scene/World.h"

namespace Gearvolt {

struct CurlHttpClient::Transfer {
  Pending<HttpResponse> Answer;
  std::string Body;  // kept alive while curl reads it
  std::string Received;
  std::string ContentType;
  curl_slist* Headers = nullptr;
  ~Transfer() { curl_slist_free_all(Headers); }
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  // Any count other than the one offered makes curl abort the transfer.
  return size * count;
}

}  // namespace

// Seconds become whole milliseconds, 2.5 giving 2500. Trailing slashes go so that a base ending in
// "/" and a target of "/x" do not join as "//x".
CurlHttpClient::CurlHttpClient(std::string baseUrl, double timeoutSeconds)
    : _base(std::move(baseUrl)), _timeoutMs(static_cast<long>(timeoutSeconds * 1000)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  while (!_base.empty() && _base.back() == '/') _base.pop_back();
}

CurlHttpClient::~CurlHttpClient() {
  // Handles go before the transfers, since curl may still point into their bodies and header
  // lists.
  for (auto& [easy, transfer] : _transfers) {
    curl_multi_remove_handle(_multi, easy);
    curl_easy_cleanup(easy);
  }
  _transfers.clear();  // answers never completed: their owners are going too
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

Pending<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
  CURL* easy = curl_easy_init();
  if (!easy) return Pending<HttpResponse>::Failed("cannot start a request");
  auto transfer = std::make_unique<Transfer>();
  transfer->Body = std::move(request.Body);
  const std::string url = _base + request.Target;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _timeoutMs);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Received);
  // POST and PUT set the fields even for an empty body, so curl sends a length of 0. The custom
  // method set above still names the request.
  if (!transfer->Body.empty() || request.Method == "POST" || request.Method == "PUT") {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->Body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->Body.size()));
  }
  for (const auto& [name, value] : request.Headers) {
    transfer->Headers = curl_slist_append(transfer->Headers, (name + ": ").append(value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);
  // Taken before `transfer` is moved into the map. The Transfer itself stays at the same address,
  // so the pointers given to curl still hold.
  Pending<HttpResponse> answer = transfer->Answer;
  _transfers.emplace(easy, std::move(transfer));
  curl_multi_add_handle(_multi, easy);
  return answer;
}

void CurlHttpClient::Poll() {
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(_multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
    // The handle and result are passed by value, as removing the handle in Finish invalidates the
    // message.
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
  }
}

void CurlHttpClient::Finish(void* easy, int code) {
  auto found = _transfers.find(easy);
  if (found == _transfers.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  _transfers.erase(found);
  long status = 0;
  char* type = nullptr;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
  std::string contentType = type ? type : "";  // the handle owns the text, and goes now
  curl_multi_remove_handle(_multi, easy);
  curl_easy_cleanup(easy);
  // Only transport errors fail: a 404 from the server arrives with CURLE_OK and resolves with
  // status 404.
  if (code != CURLE_OK) return transfer->Answer.Fail(curl_easy_strerror(static_cast<CURLcode>(code)));
  transfer->Answer.Resolve({static_cast<int>(status), std::move(contentType), std::move(transfer->Received)});
}

int CurlHttpClient::AddTo(World& world) {
  return world.AddSystem(Stage::Receive, [this](float) { Poll(); });
}

}  // namespace Gearvolt
