#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/TSingleton.h"

namespace Fenmark::Game {

// Random picks and small text helpers on the shared random numbers. Main thread only.
class UtilTools : public Halvern::TSingleton<UtilTools> {
public:
    // `number` distinct whole numbers from [minNum, maxNum), in the order drawn. Empty, with
    // an error, when the range holds fewer than `number` values.
    static std::vector<int> GetRandomArray(int number, int minNum, int maxNum);
    // `sum` elements picked from a copy of `list` without repetition, in the order drawn;
    // nullopt, with an error, when the list holds fewer.
    template <class T>
    static std::optional<std::vector<T>> GetRandomArray(const std::vector<T>& list, int sum);
    // Every element of `list` in random order.
    template <class T>
    static std::vector<T> GetDisturbArray(const std::vector<T>& list);
    // The text split at every "|".
    static std::vector<std::string> GetArrStringSplit(std::string_view text);
    // Yesterday on the local clock: "December 26th" ("th" after every day number).
    static std::string GetYesterdayMonthStrDay();
};

template <class T>
std::optional<std::vector<T>> UtilTools::GetRandomArray(const std::vector<T>& list, int sum) {
    std::vector<T> tempLst = list;
    if (sum < 0 || static_cast<int>(tempLst.size()) < sum) {
        Halvern::Log::e("tempLst.Count = {0}  sum = {1}", tempLst.size(), sum);
        return std::nullopt;
    }
    std::vector<T> picked;
    picked.reserve(static_cast<std::size_t>(sum));
    for (int i = 0; i < sum; ++i) {
        const int index = Halvern::RandomHelper::Range(0, static_cast<int>(tempLst.size()));
        picked.push_back(std::move(tempLst[static_cast<std::size_t>(index)]));
        tempLst.erase(tempLst.begin() + index);
    }
    return picked;
}

template <class T>
std::vector<T> UtilTools::GetDisturbArray(const std::vector<T>& list) {
    std::optional<std::vector<T>> all = GetRandomArray(list, static_cast<int>(list.size()));
    return all ? std::move(*all) : std::vector<T>{};
}

}  // namespace Fenmark::Game
