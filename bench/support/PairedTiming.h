#pragma once
// Times a piece of work against its baseline paired and alternating (work, baseline, work, ...)
// in 21 rounds, on the thread's CPU clock, so that another process sharing the core or a change
// of clock speed during the run weighs on both sides alike.
#include <time.h>

#include <algorithm>
#include <vector>

namespace bench {

struct TPairedTimes {
  double Work;      // median nanoseconds of one call
  double Baseline;  // median nanoseconds of one call
  double Ratio;     // median of the rounds' work / baseline
  double LowRatio;  // lowest and highest of the rounds' ratios: the spread
  double HighRatio;
};

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <typename Work>
double BatchNanoseconds(Work& work, int calls) {
  const double start = ThreadSeconds();
  for (int i = 0; i < calls; ++i) work();
  return (ThreadSeconds() - start) * 1e9 / calls;
}

inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Each round runs each side for about 5 ms.
template <typename Work, typename Baseline>
TPairedTimes TimePaired(Work work, Baseline baseline) {
  int calls = 1;
  while (BatchNanoseconds(work, calls) * calls < 5e6) calls *= 2;
  constexpr int Rounds = 21;
  std::vector<double> works, baselines, ratios;
  for (int round = 0; round < Rounds; ++round) {
    works.push_back(BatchNanoseconds(work, calls));
    baselines.push_back(BatchNanoseconds(baseline, calls));
    ratios.push_back(works.back() / baselines.back());
  }
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  return {Median(works), Median(baselines), Median(ratios), *low, *high};
}

}  // namespace bench
