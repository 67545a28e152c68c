// Names the cases of a parameterised test after their name field.
#pragma once

#include <string>

namespace nonagrid::test {

struct TCaseName {
  template <class TParamInfo>
  std::string operator()(const TParamInfo& param) const {
    return param.param.name;
  }
};

}  // namespace nonagrid::test
