#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace Halvesk {

/// Readings of one quantity. Its statistics throw or are not a number while there are none.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    void Add(const Samples& others) { values.insert(values.end(), others.values.begin(), others.values.end()); }

    double Count() const { return static_cast<double>(values.size()); }
    double Mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / Count(); }
    double Least() const { return Quantile(0); }
    double Median() const { return Quantile(0.5); }
    double Greatest() const { return Quantile(1); }

    /// The reading that this share of all readings does not exceed.
    double Quantile(double share) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<std::size_t>(std::max(std::ceil(share * Count()), 1.0)) - 1);
    }

private:
    std::vector<double> values;
};

} // namespace Halvesk
