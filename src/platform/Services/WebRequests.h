#pragma once
/// Web requests the game makes itself, such as the form post of each match search.

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Pending.h"

namespace Gearvolt {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct WebResponse {
  int Status = 0;
  std::string Body;
};
BOOST_DESCRIBE_STRUCT(WebResponse, (), (Status, Body))

class WebRequests {
 public:
  virtual ~WebRequests() = default;

  /// Posts `fields` URL-encoded to `url`. An empty url posts nothing and answers status 0.
  virtual Pending<WebResponse> PostForm(std::string url, FormFields fields) = 0;

  /// `a=1&b=x%20y`, fields in order.
  static std::string EncodeForm(const FormFields& fields);
};

}  // namespace Gearvolt
