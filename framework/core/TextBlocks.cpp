/*
 * Stores numbered texts in fixed blocks of kBlockTexts, adding a block when the last is full;
 * moves leave the source empty.
 */
#include "framework/core/TextBlocks.h"

#include <utility>

namespace framework {

TextBlocks::TextBlocks(TextBlocks&& other) noexcept
    : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0))
{
    other.blocks_.clear();
}

TextBlocks& TextBlocks::operator=(TextBlocks&& other) noexcept
{
    blocks_ = std::move(other.blocks_);
    other.blocks_.clear();
    size_ = std::exchange(other.size_, 0);
    return *this;
}

TextBlocks::~TextBlocks() = default;

void TextBlocks::Append(QString text)
{
    if (size_ == blocks_.size() * kBlockTexts)
        blocks_.push_back(std::make_unique<QString[]>(kBlockTexts));
    (*this)[size_++] = std::move(text);
}

size_t TextBlocks::TakeOver(TextBlocks&& tail)
{
    // Tail's first text starts a fresh block: with 70 texts here in two blocks, tail starts at
    // 128.
    const size_t first = blocks_.size() * kBlockTexts;
    for (std::unique_ptr<QString[]>& block : tail.blocks_)
        blocks_.push_back(std::move(block));
    size_ = first + tail.size_;
    // Resets tail, whose blocks were moved out but whose size is still set.
    tail = TextBlocks();
    return first;
}

} // namespace framework
