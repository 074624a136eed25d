#pragma once
// The lazy sequence behind DistinctBy: the elements of a range whose key has not come up before,
// in order. Keys are worked out only as far as the sequence is read, and every new pass over it
// starts with no key seen.
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace Quarn::Utils {

template <std::ranges::input_range R, class KeySelector>
    requires std::ranges::view<R>
class DistinctByView : public std::ranges::view_interface<DistinctByView<R, KeySelector>> {
    using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector&, std::ranges::range_reference_t<R>>>;
    // Hashed keys where the key type has a hash, ordered ones otherwise.
    using SeenKeys = std::conditional_t<requires(const Key& k) { std::hash<Key>{}(k); }, std::unordered_set<Key>,
                                        std::set<Key>>;

public:
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<R>;
        using reference = std::ranges::range_reference_t<R>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::ranges::iterator_t<R> current, std::ranges::sentinel_t<R> end, KeySelector* select)
            : current_(std::move(current)), end_(std::move(end)), select_(select),
              seen_(std::make_shared<SeenKeys>()) {
            SkipSeen();
        }
        // The end of a source whose begin and end are of one type.
        explicit Iterator(std::ranges::iterator_t<R> end) : current_(end), end_(end) {}

        reference operator*() const { return *current_; }
        Iterator& operator++() {
            ++current_;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current_ == end_; }
        bool operator==(const Iterator& other) const
            requires std::ranges::common_range<R>
        {
            return current_ == other.current_;
        }

    private:
        // Stops at the next element whose key is new, and marks that key as seen.
        void SkipSeen() {
            while (current_ != end_ && !seen_->insert(std::invoke(*select_, *current_)).second) ++current_;
        }

        std::ranges::iterator_t<R> current_{};
        std::ranges::sentinel_t<R> end_{};
        KeySelector* select_ = nullptr;
        std::shared_ptr<SeenKeys> seen_;
    };

    DistinctByView(R source, KeySelector select)
        : source_(std::move(source)), select_(std::make_shared<KeySelector>(std::move(select))) {}

    Iterator begin() { return Iterator(std::ranges::begin(source_), std::ranges::end(source_), select_.get()); }
    // An iterator where the source allows it, so that iterator-pair code such as
    // std::vector(view.begin(), view.end()) takes the view too.
    auto end() {
        if constexpr (std::ranges::common_range<R>)
            return Iterator(std::ranges::end(source_));
        else
            return std::default_sentinel;
    }

private:
    R source_;
    // Held by pointer so that the view stays assignable (a lambda with captures is not), as views must be.
    std::shared_ptr<KeySelector> select_;
};

}  // namespace Quarn::Utils
