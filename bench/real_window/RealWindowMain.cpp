// Times the program as a person meets it: started on a generated account
// on the current X display, driven by keys and clicks, each answer timed
// from the input to the last paint it caused, on the X server's clock.
// Runs alternate between this build and another one (--vs), and a bare Qt
// window and dialog started and shown the same way give the floor.
//   tarvelin_real_window --program P [--vs P2] --bare B --account A
//                        [--operations N]... [--texts MIX]... [--runs R] [--cpus 0,1] [--quick]
// MIX is the generated account's texts (tarvelin_bench_account): repetitive
// (the default), statement or distinct; each size is timed with each mix.
// bench/real_window/run.sh starts a virtual display with a window manager
// and calls it; see bench/README.md.
#include "bench/real_window/XDisplay.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using real_window::ClientWindow;
using real_window::XDisplay;
namespace fs = std::filesystem;

struct Options
{
    std::vector<std::string> programs;
    std::string bare;
    std::string accountTool;
    std::vector<int> sizes;
    std::vector<std::string> texts;
    int runs = 3;
    std::string cpus;
    bool quick = false;
    fs::path folder;
};

// How long the screen must stay still before an answer counts as painted.
constexpr int QuietMs = 300;
constexpr int AnswerTimeoutMs = 120000;

// The register window's design, in its content's coordinates: the list's
// heading starts 93 pixels down, the columns share the width in percents
// (date 2-12 %, description 20-60 %), the "Saisie" and "Supprimer" buttons.
constexpr int HeadingTop = 93;
constexpr int ContentHeight = 308;

// The cores "0,1" names.
cpu_set_t CpuSet(const std::string& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream list(cpus);
    std::string cpu;
    while (std::getline(list, cpu, ','))
        CPU_SET(std::stoi(cpu), &set);
    return set;
}

class Child
{
public:
    Child(const std::vector<std::string>& command, const fs::path& home, const std::string& cpus)
    {
        process_ = fork();
        if (process_ < 0)
            throw std::runtime_error("cannot start a program");
        if (process_ != 0)
            return;
        // A first start each time: no preferences, no window places.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (!cpus.empty()) {
            const cpu_set_t set = CpuSet(cpus);
            sched_setaffinity(0, sizeof(set), &set);
        }
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // Asked to end first, so that a profiler wrapped around the program
    // writes what it recorded.
    ~Child()
    {
        kill(process_, SIGTERM);
        for (int tries = 0; tries < 100; ++tries) {
            if (waitpid(process_, nullptr, WNOHANG) == process_)
                return;
            usleep(20000);
        }
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The processor time of every thread of the program, in clock ticks.
    long long BusyTicks() const
    {
        std::ifstream stat("/proc/" + std::to_string(process_) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the command's name, which may hold spaces.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long long ticks = 0;
        for (int index = 3; index <= 15 && fields >> field; ++index)
            if (index >= 14)
                ticks += std::stoll(field);
        return ticks;
    }

private:
    pid_t process_ = -1;
};

// The save against the raw write of the same run, in hundredths.
constexpr const char* SaveRatio = "Ctrl+S ÷ raw write, same run";

// The figures of each kind of answer, per program, in the order met.
using Figures = std::vector<std::pair<std::string, std::map<std::string, std::vector<long long>>>>;

void Record(Figures& figures, const std::string& answer, const std::string& program, long long ms)
{
    auto found = std::find_if(figures.begin(), figures.end(), [&](const auto& row) { return row.first == answer; });
    if (found == figures.end())
        found = figures.insert(figures.end(), {answer, {}});
    found->second[program].push_back(ms);
}

long long Elapsed(long long lastPaint, std::uint32_t since)
{
    return lastPaint < 0 ? -1 : (long long)(std::int32_t(std::uint32_t(lastPaint) - since));
}

// Where a point of the register window's content stands on the screen: the
// content fills the client window under the menu bar.
struct Register
{
    ClientWindow window;
    int X(double fraction) const { return window.x + int(fraction * window.width); }
    int Y(int contentY) const { return window.y + window.height - ContentHeight + contentY; }
};

std::uint32_t ClickHeading(XDisplay& display, const Register& reg, double columnMiddle)
{
    return display.Click(reg.X(columnMiddle), reg.Y(HeadingTop + 9));
}

void FirstRow(XDisplay& display, const Register& reg, const XDisplay::BusyTicks& busy)
{
    display.Click(reg.X(0.40), reg.Y(HeadingTop + 30));
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
}

long long MsBetween(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
}

// Waits for the disk to finish what it was given before (the account copied
// in at the start, the blocks of a file replaced or removed, other
// programs' writes), so that a write timed next finds it idle: a write
// timed while the last one is still going down to the disk can take ten
// times as long. Done when a flush of every file system finds almost
// nothing left, or after a few seconds on a disk others keep busy.
void QuietDisk()
{
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < giveUp) {
        const auto start = std::chrono::steady_clock::now();
        sync();
        if (std::chrono::steady_clock::now() - start < 20ms)
            return;
        std::this_thread::sleep_for(100ms);
    }
}

// Notes, on a thread of its own, when a file is put in place under its
// name in its folder: renamed there, as a safe save replaces a file, or
// linked there, as it may put a file where none was. A save has ended for
// whoever reads the file next once it is in place, whatever the window
// painted before.
class InPlaceWatch
{
public:
    explicit InPlaceWatch(const fs::path& file) : name_(file.filename().string())
    {
        watch_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch_ < 0 || inotify_add_watch(watch_, file.parent_path().c_str(), IN_MOVED_TO | IN_CREATE) < 0)
            throw std::runtime_error("cannot watch " + file.parent_path().string());
        thread_ = std::thread([this] { waitForPlacing(); });
    }
    ~InPlaceWatch()
    {
        stop_ = true;
        thread_.join();
        close(watch_);
    }
    InPlaceWatch(const InPlaceWatch&) = delete;
    InPlaceWatch& operator=(const InPlaceWatch&) = delete;

    // Milliseconds from `since` to the file in place; -1 when it was not
    // put in place within timeoutMs of now.
    long long MsSince(std::chrono::steady_clock::time_point since, int timeoutMs)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!seen_ && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return seen_ ? MsBetween(since, inPlace_) : -1;
    }

private:
    void waitForPlacing()
    {
        alignas(inotify_event) char buffer[4096];
        while (!stop_ && !seen_) {
            pollfd descriptor{watch_, POLLIN, 0};
            if (poll(&descriptor, 1, 20) <= 0)
                continue;
            const auto woken = std::chrono::steady_clock::now();
            const ssize_t length = read(watch_, buffer, sizeof(buffer));
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name) {
                    inPlace_ = woken;
                    seen_ = true;
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    std::string name_;
    int watch_ = -1;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> seen_{false};
    std::chrono::steady_clock::time_point inPlace_;
};

// What saving the file costs at the least, done as the program's save does
// it: its bytes written to a new file beside it, flushed to the disk
// (fdatasync, as the save's commit does) and renamed into place, on the
// cores the program runs on. The name it is renamed to holds no file, as
// the save's rename frees none: the save holds the replaced file open and
// lets it go after the answer.
long long RawWrite(const fs::path& account, const std::string& cpus)
{
    std::ifstream input(account, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    const fs::path scratch = account.string() + ".raw";
    const fs::path copy = account.string() + ".copy";
    fs::remove(copy);
    cpu_set_t before;
    sched_getaffinity(0, sizeof(before), &before);
    if (!cpus.empty()) {
        const cpu_set_t pinned = CpuSet(cpus);
        sched_setaffinity(0, sizeof(pinned), &pinned);
    }
    QuietDisk();
    const auto start = std::chrono::steady_clock::now();
    const int file = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || fdatasync(file) != 0)
        throw std::runtime_error("cannot write " + scratch.string());
    close(file);
    fs::rename(scratch, copy);
    const auto end = std::chrono::steady_clock::now();
    sched_setaffinity(0, sizeof(before), &before);
    fs::remove(copy);
    return MsBetween(start, end);
}

// « Calcul › Statistiques… », the period set from the first day of the
// first year to the last day of the last through the sheet's pop-up menus
// (Home and End in each list), then « OK » by Return: the time it returns
// is the Return's.
std::uint32_t Statistics(XDisplay& display, const XDisplay::BusyTicks& busy)
{
    display.KeyPress("c", "Alt_L");
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
    display.KeyPress("s");
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
    ClientWindow sheet;
    if (!display.WaitForClient("Statistiques", 5000, sheet))
        throw std::runtime_error("the statistics sheet did not open");
    // The pop-up menus of the sheet's design (322 × 239): day, month and
    // year of the start, then of the end.
    struct Choice
    {
        int x;
        int y;
        const char* key;
    };
    constexpr int SheetHeight = 239;
    for (const Choice& choice : {Choice{98, 48, "Home"}, Choice{173, 49, "Home"}, Choice{260, 48, "Home"},
                                 Choice{98, 131, "End"}, Choice{173, 132, "End"}, Choice{260, 132, "End"}}) {
        display.Click(sheet.x + choice.x, sheet.y + sheet.height - SheetHeight + choice.y);
        display.Settle(QuietMs, AnswerTimeoutMs, busy);
        display.KeyPress(choice.key);
        display.KeyPress("Return");
        display.Settle(QuietMs, AnswerTimeoutMs, busy);
    }
    return display.KeyPress("Return");
}

void TimeProgram(XDisplay& display, const Options& options, const std::string& program, int operations,
                 const fs::path& source, Figures& figures)
{
    const fs::path home = options.folder / "home";
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path account = options.folder / ("compte-" + std::to_string(operations) + ".tvl");
    fs::copy_file(source, account, fs::copy_options::overwrite_existing);
    display.Settle(QuietMs, 5000);

    const std::uint32_t started = display.ServerTime();
    Child child({program, "-platform", "xcb", account.string()}, home, options.cpus);
    const XDisplay::BusyTicks busy = [&child] { return child.BusyTicks(); };
    Register reg;
    if (!display.WaitForClient(account.stem().string(), AnswerTimeoutMs, reg.window))
        throw std::runtime_error(program + " showed no register window");
    Record(figures, "start → register painted", program,
           Elapsed(display.LastPaintAfter(started, QuietMs, AnswerTimeoutMs, busy), started));
    // The generated account ends before today: the question whether to
    // write the automatic operations since, answered "Annuler" to keep the
    // rows as generated.
    display.KeyPress("Escape");
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
    // The window found may have been placed since.
    display.WaitForClient(account.stem().string(), 1000, reg.window);
    if (options.quick)
        return;

    auto timed = [&](const std::string& answer, std::uint32_t since) {
        Record(figures, answer, program, Elapsed(display.LastPaintAfter(since, QuietMs, AnswerTimeoutMs, busy), since));
    };
    timed("sort by description", ClickHeading(display, reg, 0.40));
    timed("sort by date", ClickHeading(display, reg, 0.07));

    FirstRow(display, reg, busy);
    timed("Supprimer → question", display.Click(reg.X(233.0 / 747), reg.Y(63)));
    timed("Entrée → row gone", display.KeyPress("Return"));

    ClickHeading(display, reg, 0.40);
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
    FirstRow(display, reg, busy);
    display.Click(reg.X(233.0 / 747), reg.Y(63));
    display.Settle(QuietMs, AnswerTimeoutMs, busy);
    timed("Entrée → row gone, sorted by description", display.KeyPress("Return"));

    // The save and the raw write each start on a quiet disk; the save is
    // over once its file is in place and its window painted.
    QuietDisk();
    long long saved = -1;
    {
        InPlaceWatch watch(account);
        const std::uint32_t pressed = display.KeyPress("s", "Control_L");
        const auto pressedHere = std::chrono::steady_clock::now();
        const long long painted = Elapsed(display.LastPaintAfter(pressed, QuietMs, AnswerTimeoutMs, busy), pressed);
        const long long inPlace = watch.MsSince(pressedHere, AnswerTimeoutMs);
        if (painted >= 0 && inPlace >= 0)
            saved = std::max(painted, inPlace);
        Record(figures, "Ctrl+S → painted", program, painted);
    }
    Record(figures, "Ctrl+S → file in place and painted", program, saved);
    const long long raw = RawWrite(account, options.cpus);
    Record(figures, "raw write of the saved file", program, raw);
    Record(figures, SaveRatio, program, saved >= 0 ? saved * 100 / std::max(raw, 1LL) : -1);

    // The print dialog answered with Return: the register printed whole
    // to the PDF file the dialog offers, beside the account. A million
    // rows take minutes: up to a hundred thousand only.
    if (operations <= 100000) {
        const fs::path printed = fs::path(account).replace_extension(".pdf");
        display.KeyPress("p", "Control_L");
        display.Settle(QuietMs, AnswerTimeoutMs, busy);
        const std::uint32_t since = display.KeyPress("Return");
        const long long ms = Elapsed(display.LastPaintAfter(since, QuietMs, AnswerTimeoutMs, busy), since);
        Record(figures, "Ctrl+P, Entrée → printed to PDF", program, fs::exists(printed) ? ms : -1);
        fs::remove(printed);
    }

    const std::uint32_t asked = Statistics(display, busy);
    const long long ms = Elapsed(display.LastPaintAfter(asked, QuietMs, AnswerTimeoutMs, busy), asked);
    const std::vector<ClientWindow> shown = display.Clients();
    const bool results = std::any_of(shown.begin(), shown.end(), [](const ClientWindow& window) {
        return window.title.find("Statistiques") != std::string::npos && window.width >= 600;
    });
    Record(figures, "statistics over every year", program, results ? ms : -1);
    // The results window closed, the register in front again.
    display.KeyPress("w", "Control_L");
    display.Settle(QuietMs, AnswerTimeoutMs, busy);

    timed("Saisie → entry window painted", display.Click(reg.X(52.0 / 747), reg.Y(63)));
}

void TimeBare(XDisplay& display, const Options& options, Figures& figures)
{
    const fs::path home = options.folder / "home";
    fs::create_directories(home);
    display.Settle(QuietMs, 5000);
    const std::uint32_t started = display.ServerTime();
    Child child({options.bare, "-platform", "xcb"}, home, options.cpus);
    const XDisplay::BusyTicks busy = [&child] { return child.BusyTicks(); };
    ClientWindow window;
    if (!display.WaitForClient("Bare window", AnswerTimeoutMs, window))
        throw std::runtime_error("the bare window did not show");
    Record(figures, "start → register painted", "bare Qt",
           Elapsed(display.LastPaintAfter(started, QuietMs, AnswerTimeoutMs, busy), started));
    if (options.quick)
        return;
    std::uint32_t since = display.KeyPress("d");
    Record(figures, "Saisie → entry window painted", "bare Qt",
           Elapsed(display.LastPaintAfter(since, QuietMs, AnswerTimeoutMs, busy), since));
    since = display.KeyPress("Return");
    Record(figures, "Entrée → row gone", "bare Qt",
           Elapsed(display.LastPaintAfter(since, QuietMs, AnswerTimeoutMs, busy), since));
}

std::string Hundredths(long long value)
{
    const std::string digits = std::to_string(value % 100);
    return std::to_string(value / 100) + "." + (digits.size() < 2 ? "0" : "") + digits;
}

std::string Summary(const std::string& answer, std::vector<long long> values)
{
    if (values.empty())
        return "-";
    if (std::any_of(values.begin(), values.end(), [](long long value) { return value < 0; }))
        return "no paint";
    const bool ratio = answer == SaveRatio;
    auto shown = [ratio](long long value) { return ratio ? Hundredths(value) : std::to_string(value); };
    const std::string unit = ratio ? " ×" : " ms";
    std::sort(values.begin(), values.end());
    const long long median = values[values.size() / 2];
    if (values.size() == 1)
        return shown(median) + unit;
    return shown(median) + unit + " (" + shown(values.front()) + "–" + shown(values.back()) + ")";
}

// The machine's load over the last minute, as uptime gives it: the machine
// may be shared, and a figure means little without it.
std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string load;
    file >> load;
    return load;
}

std::string UtcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// When the runs of one size started, and the load at their start and end.
struct Conditions
{
    std::string started = UtcNow();
    std::string loadBefore = LoadAverage();
    std::string loadAfter;
};

void Print(const Options& options, int operations, const std::string& texts, const Figures& figures,
           const Conditions& conditions)
{
    std::vector<std::string> columns = options.programs;
    columns.push_back("bare Qt");
    std::printf("\n%d operations, %s texts, from %s, load %s at the start and %s at the end%s%s\n", operations,
                texts.c_str(), conditions.started.c_str(), conditions.loadBefore.c_str(), conditions.loadAfter.c_str(),
                options.cpus.empty() ? "" : ", programs on cores ", options.cpus.c_str());
    std::printf("\n| %d operations (%s), median (min–max) of %d | ", operations, texts.c_str(), options.runs);
    for (const std::string& column : columns)
        std::printf("%s | ", column.c_str());
    std::printf("\n|---|");
    for (std::size_t index = 0; index < columns.size(); ++index)
        std::printf("---|");
    std::printf("\n");
    for (const auto& [answer, perProgram] : figures) {
        std::printf("| %s | ", answer.c_str());
        for (const std::string& column : columns) {
            const auto found = perProgram.find(column);
            std::printf("%s | ", found == perProgram.end() ? "-" : Summary(answer, found->second).c_str());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        auto value = [&]() -> std::string {
            if (index + 1 >= argc)
                throw std::runtime_error(option + " needs a value");
            return argv[++index];
        };
        if (option == "--program" || option == "--vs")
            options.programs.push_back(fs::absolute(value()).string());
        else if (option == "--bare")
            options.bare = fs::absolute(value()).string();
        else if (option == "--account")
            options.accountTool = fs::absolute(value()).string();
        else if (option == "--operations")
            options.sizes.push_back(std::stoi(value()));
        else if (option == "--texts")
            options.texts.push_back(value());
        else if (option == "--runs")
            options.runs = std::stoi(value());
        else if (option == "--cpus")
            options.cpus = value();
        else if (option == "--quick")
            options.quick = true;
        else
            throw std::runtime_error("unknown option " + option);
    }
    if (options.programs.empty() || options.bare.empty() || options.accountTool.empty())
        throw std::runtime_error("usage: tarvelin_real_window --program P [--vs P2] --bare B --account A "
                                 "[--operations N]... [--texts MIX]... [--runs R] [--cpus 0,1] [--quick]");
    if (options.sizes.empty())
        options.sizes = {100000};
    if (options.texts.empty())
        options.texts = {"repetitive"};
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Options options = Parse(argc, argv);
        char pattern[] = "/tmp/tarvelin-real-window-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no temporary folder");
        options.folder = pattern;
        XDisplay display;
        bool unanswered = false;
        for (const int operations : options.sizes)
            for (const std::string& texts : options.texts) {
                const fs::path source = options.folder / ("source-" + std::to_string(operations) + ".tvl");
                const std::string generate = "'" + options.accountTool + "' " + std::to_string(operations) + " '"
                                             + source.string() + "' '" + texts + "'";
                if (std::system(generate.c_str()) != 0)
                    throw std::runtime_error("cannot generate the account");
                Figures figures;
                Conditions conditions;
                for (int run = 0; run < options.runs; ++run) {
                    // Alternating, and each program first in turn, so that a
                    // change of the machine's load falls on all of them alike.
                    std::vector<std::string> order = options.programs;
                    std::rotate(order.begin(), order.begin() + long(run % order.size()), order.end());
                    for (const std::string& program : order)
                        TimeProgram(display, options, program, operations, source, figures);
                    TimeBare(display, options, figures);
                }
                conditions.loadAfter = LoadAverage();
                Print(options, operations, texts, figures, conditions);
                for (const auto& [answer, perProgram] : figures)
                    for (const auto& [program, values] : perProgram)
                        if (std::find(values.begin(), values.end(), -1) != values.end()) {
                            std::fprintf(stderr, "tarvelin_real_window: no paint answered \"%s\" in %s\n",
                                         answer.c_str(), program.c_str());
                            unanswered = true;
                        }
            }
        fs::remove_all(options.folder);
        if (unanswered)
            return 3;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvelin_real_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
