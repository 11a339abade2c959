#pragma once

#include <map>
#include <string>

namespace parlour {

// Names by their administrative codes.
using Regions = std::map<std::string, std::string>;

// The provinces, cities and districts of a delivery address. A province's file is read when it is first asked for, and
// what is handed out stays at its address for the run.
class SSQData {
 public:
  SSQData();

  // Null for a code that has no list.
  const Regions* getCity(const std::string& province);
  const Regions* getDistinct(const std::string& province, const std::string& city);

  const Regions provinces;

 private:
  const Regions* below(const std::string& code) const;

  std::map<std::string, Regions> data_;
};

}  // namespace parlour
