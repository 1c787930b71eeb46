#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

/// A benchmark's results by name. The name says the unit.
using Figures = std::map<std::string, double>;

/// Repeated measurements of one thing.
class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  /// The value that this share of them does not exceed. Throws when there are none.
  double Percentile(double share) const {
    std::vector<double> sorted = _values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.at(static_cast<size_t>(share * (static_cast<double>(sorted.size()) - 1) + 0.5));
  }
  double Median() const { return Percentile(0.5); }
  double Most() const { return Percentile(1); }

 private:
  std::vector<double> _values;
};
