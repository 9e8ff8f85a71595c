/*
 * Builds a throwaway page folder on disk for each test and asks StaticFiles for targets in it,
 * with no network involved. Answer gives a response for a file lying directly in the folder and an
 * empty optional for the other targets tried, and Before uses that to pass a request on to the
 * next handler. The answer for /services.json is made up rather than read from disk.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "devices/Http/StaticFiles.h"

namespace Gearvolt {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
  // An ofstream does not create missing folders; without this the file would silently not be
  // written.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

/// A page folder with a file below it and a secret beside it.
struct PageFolder : ::testing::Test {
  // One folder per process and test, since the tests run side by side.
  std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / ("static-files-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Initialised from `root`, so it has to stay declared below it.
  std::filesystem::path www = root / "www";

  PageFolder() {
    // A killed run leaves its folder behind and process ids come round again, so each test starts
    // from nothing.
    std::filesystem::remove_all(root);
    Write(www / "index.html", "<!doctype html>");
    // The length is given because the last byte is zero: read as a C string it would end after
    // three bytes.
    Write(www / "gearvolt.wasm.gz", std::string("\x1f\x8b\x08\0", 4));
    // Says false on disk, so a test can tell the file's own text from the answer, which says true.
    Write(www / "services.json", "{\"Backend\":false}");
    Write(www / "inner" / "hidden.txt", "below");
    Write(root / "secret.txt", "beside");
  }
  ~PageFolder() override { std::filesystem::remove_all(root); }

  static HttpRequest Get(std::string target, std::string method = "GET") {
    HttpRequest request;
    request.Method = std::move(method);
    request.Target = std::move(target);
    return request;
  }
};

TEST_F(PageFolder, ServesTheFilesOfTheFolderWithTheirTypes) {
  const StaticFiles files(www);
  const struct {
    const char* Target;
    const char* Type;
    std::string Body;
  } cases[] = {
      {"/", "text/html; charset=utf-8", "<!doctype html>"},
      {"/index.html?reload=1", "text/html; charset=utf-8", "<!doctype html>"},
      {"/gearvolt.wasm.gz", "application/gzip", std::string("\x1f\x8b\x08\0", 4)},
      {"/services.json", "application/json", "{\"Backend\":true}\n"},  // the backend says it is there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Target);
    const std::optional<HttpResponse> answer = files.Answer(Get(c.Target));
    // ASSERT leaves the test here, before an empty optional could be read below.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, 200);
    EXPECT_EQ(answer->ContentType, c.Type);
    EXPECT_EQ(answer->Body, c.Body);
  }
}

TEST_F(PageFolder, NothingOutsideTheFolderNorOtherMethodsAreServed) {
  const StaticFiles files(www);
  // Tries climbing out with dots, plain, percent-encoded and after a file name, then a subfolder
  // and the file in it, a doubled slash, a missing leading slash, and names that no file here has.
  for (const char* target : {"/../secret.txt", "/inner/hidden.txt", "/inner", "/%2e%2e/secret.txt", "//etc/passwd",
                             "/index.html/..", "index.html", "/v1/sign-in", "/health"}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(files.Answer(Get(target)));
  }
  EXPECT_FALSE(files.Answer(Get("/index.html", "POST")));
  // Whatever the files do not answer goes on to the routes.
  const HttpListener::Handler handler = files.Before([](const HttpRequest&) {
    return HttpResponse{404, "text/plain", "routes"};
  });
  EXPECT_EQ(handler(Get("/../secret.txt")).Body, "routes");
  EXPECT_EQ(handler(Get("/")).Body, "<!doctype html>");
}

TEST_F(PageFolder, WithoutAPageEverythingGoesToTheRoutes) {
  // A folder that does not exist counts as one without files; it is not an error.
  const StaticFiles files(root / "missing");
  EXPECT_EQ(files.FileCount(), 0u);
  EXPECT_FALSE(files.Answer(Get("/")));
  EXPECT_FALSE(files.Answer(Get("/services.json")));  // a backend without a page does not claim one
}

}  // namespace
}  // namespace Gearvolt
