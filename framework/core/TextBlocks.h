#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace framework {

// The texts of a list column by number, kept in blocks of a fixed size: a
// reference to one survives the adding of others, and the texts of another
// column joined to these are taken over block by block rather than moved
// one by one (a document read in chunks joins a hundred thousand amounts).
class TextBlocks
{
public:
    static constexpr size_t kBlockTexts = 64;

    TextBlocks() = default;
    TextBlocks(TextBlocks&& other) noexcept;
    TextBlocks& operator=(TextBlocks&& other) noexcept;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;
    ~TextBlocks();

    size_t Size() const { return size_; }
    const QString& operator[](size_t number) const { return blocks_[number / kBlockTexts][number % kBlockTexts]; }
    QString& operator[](size_t number) { return blocks_[number / kBlockTexts][number % kBlockTexts]; }
    void Append(QString text);
    // The texts of tail after these, tail's first text taking the number
    // returned: tail's blocks are taken as they are, from the block after
    // the last one used here, the numbers left between holding empty texts.
    // Tail is left empty.
    size_t TakeOver(TextBlocks&& tail);

private:
    std::vector<std::unique_ptr<QString[]>> blocks_;
    size_t size_ = 0;
};

} // namespace framework
