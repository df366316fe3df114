#include "tests/register/CompteRows.h"
#include "tests/register/DocumentTestBase.h"

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace test_support;

// The largest block this thread asked for while counting: the global
// allocation functions of this test program note it.
namespace {

thread_local bool countingAllocations = false;
thread_local size_t largestAllocation = 0;

} // namespace

// The sanitizers bring allocation functions of their own.
#if defined(__SANITIZE_ADDRESS__)
#define TARVELIN_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELIN_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef TARVELIN_COUNTS_ALLOCATIONS
#define TARVELIN_COUNTS_ALLOCATIONS 1
#endif

#if TARVELIN_COUNTS_ALLOCATIONS
void* operator new(size_t size)
{
    if (countingAllocations)
        largestAllocation = std::max(largestAllocation, size);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}
#endif

using namespace compte_rows;
using namespace document_fixtures;

namespace {

// The largest block asked for by what runs.
template <class Action>
size_t largestAllocationOf(Action&& action)
{
    largestAllocation = 0;
    countingAllocations = true;
    action();
    countingAllocations = false;
    return largestAllocation;
}

} // namespace

class FirstInsertionTest : public DocumentTestBase
{
};

// The first operation typed into a register just read, before every row as
// well as among them, moves none of its columns: a column of a million rows
// moved is written into pages the system hands out anew (the window gives
// back the memory the reading freed), many times the cost of the insertion
// itself. So every column filled at once keeps room for a few more rows;
// the next insertions find it too.
TEST_F(FirstInsertionTest, MovesNoColumnOfARegisterJustRead)
{
    if (!TARVELIN_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "allocations are not counted under the sanitizers";
    // Enough rows for the reading in chunks side by side, so that a column
    // moved stands out from the insertion's own blocks.
    const int rows = 3 * 4096 + 5;
    Document document;
    for (int row = 0; row < rows; ++row) {
        document.operations.append(Fields{row % 3 ? " " : "X", "03/05/2006", "Carte", "op" + QByteArray::number(row),
                                          "", row % 2 ? "12.50" : "", row % 2 ? "" : "3.10", "",
                                          QByteArray::number(row + 1)});
    }
    struct Case
    {
        const char* date;
        const char* where;
    };
    for (const Case& insertion : {Case{"01/01/1900", "before every row"}, Case{"03/05/2006", "among the rows"},
                                  Case{"01/01/2100", "after every row"}}) {
        FixtureCompte compte;
        compte.read(bytes(document));
        ASSERT_EQ(compte.ListOperation.ListCount(), rows);
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        for (int operations = 1; operations <= 3; ++operations) {
            oLigne ligne = operation(QString::fromLatin1(insertion.date), QStringLiteral("new"), 1.5);
            const size_t largest = largestAllocationOf([&compte, &ligne] {
                compte.EcritOperation(ligne);
                compte.CalcSolde();
                compte.CalcSoldeBanque();
            });
            // A byte a row: the narrowest column moved (four bytes a row)
            // stands above it, the blocks of one row far below.
            EXPECT_LT(largest, size_t(rows)) << insertion.where << ", operation " << operations;
        }
        ASSERT_EQ(compte.ListOperation.ListCount(), rows + 3);
    }
}
