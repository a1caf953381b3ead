// SPDX-License-Identifier: GPL-3.0-or-later
// `make bench`: runs the program and the benchmark's own floor programs side by side and prints one
// table of ratios. No absolute time is a goal: the machines are noisy and shared, so every figure is
// Vantrim over its floor (or per byte against itself), from medians of runs taken alternately.
//
//   bench_run <build folder> <source folder> [startup|save|load|idle|ownlines]...
//
// 1. Start-up: <build folder>/vantrim with VANTRIM_EXIT_AFTER_FIRST_PAINT=1 against
//    bench_floor_window (one QWidget of the same size), wall time from spawn to exit and peak memory
//    from wait4.
// 2. Save: bench_save, which times File > Save and a floor that does the same safety work (backup
//    copies, write-fsync-rename, folders synced) in one process.
// 3. Loading scale: bench_load in a process per measurement, for large mapcycle.txt, motd.txt and
//    autoexec.cfg files.
// 4. Idle: the program's processor time over 3 s once start-up has settled.
// 5. Own lines: bench_own_lines, Save (as --save runs it) on a game folder whose autoexec.cfg has a
//    million lines, most of them empty, beside a floor that writes the same bytes safely.
//
// The game folder is a copy of examples/cstrike with the small server.cfg, listenserver.cfg and
// config.cfg a played-on folder has; BENCH_EARLIER=<another build folder> adds that build's program to
// the start-up rounds, on the same folder.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared by POSIX rather than by any header here; envList walks it so that every child starts
// from the benchmark's own environment, with the overrides of an Env laid on top.
extern char** environ;

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// Takes the samples by value, so sorting never reorders the caller's vector. An empty vector gives
// 0. An odd count gives the middle value: {5, 1, 3} sorts to 1, 3, 5 and gives 3. An even count
// averages the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The format attribute makes the compiler check each call's arguments against its format string,
// as it does for printf.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    // vsnprintf cuts anything longer than 511 characters and still ends the buffer with a
    // terminator, so the returned string is at most 511 characters long.
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// Stays -1 unless main starts Xvfb. fail and the end of main signal it only when it is positive,
// because a second X server process would otherwise outlive the benchmark.
pid_t xvfb = -1; // the private X server, when there is one

// Every error path ends the whole run here. The private X server is stopped first, and the
// temporary folder with children.log is left in place so that the log named in the message can
// still be read.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    if (xvfb > 0) kill(xvfb, SIGTERM);
    std::exit(1);
}

// Children ------------------------------------------------------------------------------------------

using Env = std::map<std::string, std::string>;

// Each spawned child is waited on by run, tryRun, idle or main, and its output pipe is drained and
// closed through readAll.
struct Spawned {
    pid_t pid = -1;
    int out = -1; // read end of the child's standard output
};

// Set in main to children.log inside the temporary folder before anything is spawned. Every child
// appends its standard error there, so the messages of all runs collect in one file.
std::string logPath; // the children's standard error, shown when one fails

// Builds the environment as a map, so an override replaces an inherited value instead of adding a
// second one. An empty value in `extra` removes the variable altogether. For example,
// VANTRIM_EXIT_AFTER_FIRST_PAINT "" keeps a value set in the user's shell away from the children,
// and DISPLAY "" takes DISPLAY away in the offscreen case. The result comes out sorted by name.
std::vector<std::string> envList(const Env& extra) {
    Env all;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        // The name is the text before the first '=' and the value is everything after it, so
        // values that contain '=' stay whole. Entries with no '=' are skipped.
        if (eq) all[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    for (const auto& [k, v] : extra) {
        if (v.empty())
            all.erase(k);
        else
            all[k] = v;
    }
    // These strings own the characters that spawn's envp pointers point to, so they must live
    // until posix_spawn has returned.
    std::vector<std::string> out;
    for (const auto& [k, v] : all)
        out.push_back(k + "=" + v);
    return out;
}

// Starts a program; `fd3` (when not -1) becomes the child's descriptor 3.
Spawned spawn(const std::vector<std::string>& args, const Env& env, int fd3 = -1) {
    // Both pipe ends close in the child at exec. dup2 clears that flag on its copy, so only
    // descriptor 1 stays open there. The child therefore never holds the read end, and readAll
    // sees end of file once the child has exited.
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) fail("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    // Descriptor 2 is opened in the child itself with O_APPEND, so each child adds to the log
    // without truncating what earlier children wrote.
    posix_spawn_file_actions_addopen(&fa, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Used only for Xvfb, whose -displayfd 3 makes it write its display number on this descriptor.
    if (fd3 >= 0) posix_spawn_file_actions_adddup2(&fa, fd3, 3);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto envs = envList(env);
    std::vector<char*> envp;
    for (const auto& e : envs)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    Spawned s;
    // posix_spawn, not posix_spawnp, so no PATH search is done and every program must be named by
    // its path: build-folder programs, /usr/bin/Xvfb and /usr/bin/xdotool.
    const int rc = posix_spawn(&s.pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent drops its copy of the write end at once. If it kept one, the pipe would always
    // have a writer and readAll would never reach end of file.
    close(pipefd[1]);
    // posix_spawn returns its error number instead of setting errno, so strerror takes rc.
    if (rc != 0) fail("cannot start " + args[0] + ": " + std::strerror(rc));
    s.out = pipefd[0];
    return s;
}

// Reads until end of file. A read interrupted by a signal is retried; this happens with SIGALRM,
// whose handler is installed without SA_RESTART. Any other error ends the loop with what was read
// so far. The descriptor is always closed, so a Spawned's `out` can be read only once.
std::string readAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0)
            out.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fd);
    return out;
}

// Written only by the SIGALRM handler. volatile sig_atomic_t is the type the C standard allows a
// handler to set and the main flow to read.
volatile sig_atomic_t alarmed = 0;
void onAlarm(int) {
    alarmed = 1;
}

// One finished run of a child program, filled in by run.
struct Run {
    double ms = 0;    // wall time from spawn to exit
    double cpuMs = 0; // processor time of the child, user and system
    long peakKiB = 0; // the child's peak resident memory
    std::string out;  // its standard output
};

// Runs a program to its end; a failure or a hang ends the benchmark.
Run run(const std::vector<std::string>& args, const Env& env, unsigned timeoutSeconds = 120) {
    // Cleared first, so a timeout from an earlier child does not count against this one.
    alarmed = 0;
    const auto t0 = Clock::now();
    Spawned s = spawn(args, env);
    // The alarm covers the child's whole life. When it fires, wait4 fails with EINTR because there
    // is no SA_RESTART. The loop then sees `alarmed`, sends SIGKILL and calls wait4 again, which
    // reaps the killed child.
    alarm(timeoutSeconds);
    int status = 0;
    rusage ru{};
    // wait4 gives the resource usage of this one child. Peak memory and processor time below come
    // from it, not from the benchmark process.
    while (wait4(s.pid, &status, 0, &ru) < 0) {
        if (errno != EINTR) fail("wait4");
        if (alarmed) kill(s.pid, SIGKILL);
    }
    const auto t1 = Clock::now();
    alarm(0);
    Run r;
    // The output is read only after the child has exited, and before the status is checked, so the
    // pipe is closed on every path.
    r.out = readAll(s.out);
    // A child killed by the timeout reports a hang rather than its kill status. Any other signal,
    // or a nonzero exit, ends the benchmark with the raw status.
    if (alarmed) fail(args[0] + " hung (see " + logPath + ")");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(args[0] + " failed with status " + std::to_string(status) + " (see " + logPath + ")");
    r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // ru_maxrss is in kilobytes on Linux, so it fits peakKiB without conversion.
    r.peakKiB = ru.ru_maxrss;
    // Example: user 1 s 200000 µs and system 0 s 300000 µs give (1 + 0) * 1000 + (200000 + 300000)
    // / 1000 = 1500 ms.
    r.cpuMs =
        (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    return r;
}

// Processor time of a running process (all its threads), in milliseconds.
std::optional<double> cpuMs(pid_t pid) {
    // The first choice is the process's own CPU clock, with nanosecond resolution. It also works
    // for a child that is still running, which wait4's rusage cannot measure. std::nullopt is
    // returned only when neither that clock nor the stat file can be read.
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &ts) == 0)
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    // Fall back on the kernel's tick counts (coarser).
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // Field 2, the command name, is in parentheses and may itself hold spaces or ')'. So parsing
    // starts after the last ')', and + 2 skips ") " to land on field 3.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // i is the field number, starting at 3. Fields 14 and 15 are user and system time in clock
    // ticks.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    // Example: utime 150 and stime 50 at 100 ticks per second give 200 * 1000 / 100 = 2000 ms.
    return (utime + stime) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Result of idle for one process. focused is set only when xdotool found and focused its window.
struct Idle {
    double settleMs = 0;  // how long after the start the process went quiet
    double cpuMs = 0;     // processor time in the 3 s after that
    bool focused = false; // the window had the keyboard focus
};

// Starts a program that keeps running, waits until it has used no processor time for 0.5 s (at most
// 15 s), then takes its processor time over 3 s.
// Runs a helper program to its end; its output, or nothing when it failed.
std::optional<std::string> tryRun(const std::vector<std::string>& args, const Env& env) {
    // Reads the output to its end before waiting, so a child that writes a lot cannot stall on a
    // full pipe. A nonzero exit or a death by signal gives std::nullopt, so callers can skip the
    // step instead of ending the run.
    Spawned s = spawn(args, env);
    const std::string out = readAll(s.out);
    int status = 0;
    while (waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// Waits until the process has used no processor time for 0.5 s (at most 15 s from `t0`); the moment
// it went quiet.
Clock::time_point settle(pid_t pid, const std::string& name, Clock::time_point t0) {
    // If the first reading fails it counts as 0, and the next sample's rise then counts as
    // activity.
    double last = cpuMs(pid).value_or(0);
    auto quietSince = Clock::now();
    // Samples every 100 ms. A rise of more than 0.2 ms in one step, which is 0.2 % of one core,
    // restarts the quiet interval. The loop ends after 500 ms without such a rise, or 15 s after
    // t0. At the time limit it returns the last active moment even if the process never went
    // quiet.
    while (Clock::now() - t0 < std::chrono::seconds(15)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = cpuMs(pid);
        // std::nullopt here means the process can no longer be read, and the measurement cannot go
        // on.
        if (!now) fail(name + " ended early (see " + logPath + ")");
        if (*now - last > 0.2) quietSince = Clock::now();
        last = *now;
        if (Clock::now() - quietSince >= std::chrono::milliseconds(500)) break;
    }
    return quietSince;
}

// Started with `env`, not `paint`, so VANTRIM_EXIT_AFTER_FIRST_PAINT is absent and the program
// keeps running until it is sent SIGTERM below.
Idle idle(const std::vector<std::string>& args, const Env& env) {
    const auto t0 = Clock::now();
    Spawned s = spawn(args, env);
    Idle result;
    // Measured from t0, taken before the spawn, so settleMs includes start-up itself.
    result.settleMs = std::chrono::duration<double, std::milli>(settle(s.pid, args[0], t0) - t0).count();
    // On a display, the window gets the keyboard focus as on a desktop, so that a focused widget's
    // blinking cursor or anything else that runs only in an active window is counted too.
    if (env.count("DISPLAY") && !env.at("DISPLAY").empty() && access("/usr/bin/xdotool", X_OK) == 0)
        if (const auto windows = tryRun(
                {"/usr/bin/xdotool", "search", "--onlyvisible", "--pid", std::to_string(s.pid)}, env)) {
            // xdotool search prints one window id per line; only the first one is focused.
            std::istringstream in(*windows);
            std::string window;
            if (in >> window && tryRun({"/usr/bin/xdotool", "windowfocus", "--sync", window}, env)) {
                result.focused = true;
                // Settles again after the focus change, so that work set off by gaining focus is
                // not counted in the 3-second window.
                settle(s.pid, args[0], Clock::now());
            }
        }
    // CPU time over a 3-second wall-clock window. The section's goal of under 5 ms means less than
    // about 0.17 % of one core.
    const double before = cpuMs(s.pid).value_or(0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const auto after = cpuMs(s.pid);
    if (!after) fail(args[0] + " ended during the idle measurement");
    result.cpuMs = *after - before;
    // The process is stopped and reaped, then its pipe is drained and closed, so nothing is left
    // running into the next section.
    kill(s.pid, SIGTERM);
    int status;
    while (waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
    }
    readAll(s.out);
    return result;
}

// Machine -------------------------------------------------------------------------------------------

std::string firstValue(const char* file, const char* key) {
    // Finds the first line that starts with `key` and returns the text after its first colon, with
    // leading spaces and tabs removed. Example: "model name\t: Some CPU" gives "Some CPU". The
    // result is "?" when no line matches or the file cannot be read.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            const auto colon = line.find(':');
            std::string v = colon == std::string::npos ? line : line.substr(colon + 1);
            v.erase(0, v.find_first_not_of(" \t"));
            return v;
        }
    return "?";
}

// The first field of /proc/loadavg, the one-minute average, returned as text. It is empty if the
// file cannot be read.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

// Compilers and linkers running besides the benchmark: other work on a shared machine.
int otherWork() {
    // Counts processes whose short command name (comm) is exactly one of the listed names. main
    // calls it between sections and keeps the largest count, so the table reports the busiest
    // moment seen at any of those checks.
    int n = 0;
    // The error_code overloads keep a vanished process directory from throwing; any error ends the
    // walk with the count so far. Entries of /proc that are not processes have no comm file, so
    // the read fails and they are not counted.
    std::error_code error; // processes come and go while the list is read
    for (fs::directory_iterator it("/proc", fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::ifstream in(it->path() / "comm");
        std::string comm;
        if (in >> comm && (comm == "cc1plus" || comm == "cc1" || comm == "ld" || comm == "clang++" ||
                           comm == "clang" || comm == "ld.gold" || comm == "ld.lld" || comm == "moc"))
            ++n;
    }
    return n;
}

// Inputs --------------------------------------------------------------------------------------------

void writeFile(const fs::path& path, const std::string& bytes) {
    // Binary mode writes "\r\n" exactly as given. An existing file is truncated, and a failed open
    // or write ends the benchmark.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) fail("cannot write " + path.string());
}

// A small game folder, for when the project's sample folder is not there.
void makeSample(const fs::path& game) {
    // Creates all four entries that main checks for in a sample folder (cl_dlls, autoexec.cfg,
    // mapcycle.txt and motd.txt), plus a maps folder with one text file.
    fs::create_directories(game / "cl_dlls");
    fs::create_directories(game / "maps");
    writeFile(game / "autoexec.cfg", "fps_max 100\r\nhostname \"Bench server\"\r\nmp_friendlyfire 1\r\n"
                                     "sensitivity 3\r\nbind \"w\" \"+forward\"\r\n");
    writeFile(game / "mapcycle.txt", "de_dust\r\nde_dust2\r\ncs_italy\r\nfy_iceworld\r\n");
    writeFile(game / "motd.txt", "Welcome to the server.\r\nPlay fair.\r\n");
    writeFile(game / "maps" / "as_forest.txt", "Rescue the VIP in the forest.\r\n");
}

// The small scripts a folder that has been played on holds besides autoexec.cfg: the server's two
// and the game's own config.cfg (its options menu's binds and values, some 200 lines).
void addPlayedFiles(const fs::path& game) {
    // Called only when the game folder has none of the three scripts, so scripts that came with
    // the sample are never overwritten.
    writeFile(game / "server.cfg", "// Server\r\nhostname \"Bench public\"\r\nrcon_password \"secret\"\r\n"
                                   "sv_password \"\"\r\nmp_timelimit 25\r\nmp_roundtime 3\r\n"
                                   "mp_freezetime 4\r\nmp_buytime 0.5\r\nmp_c4timer 35\r\n"
                                   "mp_friendlyfire 0\r\nmp_autoteambalance 1\r\nmp_limitteams 2\r\n"
                                   "mp_maxrounds 0\r\nmp_winlimit 0\r\nsv_maxspeed 320\r\n"
                                   "sv_gravity 800\r\nsv_alltalk 0\r\nsv_maxrate 25000\r\n"
                                   "sv_minrate 5000\r\nsv_maxupdaterate 101\r\nallow_spectators 1\r\n"
                                   "decalfrequency 60\r\nlog on\r\nexec banned.cfg\r\nexec listip.cfg\r\n");
    writeFile(game / "listenserver.cfg", "// Listen server\r\nhostname \"Bench LAN\"\r\nmp_timelimit 0\r\n"
                                         "mp_freezetime 2\r\nmp_friendlyfire 1\r\nsv_lan 1\r\n"
                                         "sv_aim 0\r\npausable 0\r\nexec banned.cfg\r\n");
    // 36 key bindings, written as "bind" lines.
    static const char* binds[][2] = {{"w", "+forward"},
                                     {"s", "+back"},
                                     {"a", "+moveleft"},
                                     {"d", "+moveright"},
                                     {"SPACE", "+jump"},
                                     {"CTRL", "+duck"},
                                     {"SHIFT", "+speed"},
                                     {"e", "+use"},
                                     {"r", "+reload"},
                                     {"g", "drop"},
                                     {"b", "buy"},
                                     {"m", "chooseteam"},
                                     {"y", "messagemode"},
                                     {"u", "messagemode2"},
                                     {"TAB", "+showscores"},
                                     {"ESCAPE", "cancelselect"},
                                     {"F5", "snapshot"},
                                     {"MOUSE1", "+attack"},
                                     {"MOUSE2", "+attack2"},
                                     {"MWHEELUP", "invprev"},
                                     {"MWHEELDOWN", "invnext"},
                                     {"1", "slot1"},
                                     {"2", "slot2"},
                                     {"3", "slot3"},
                                     {"4", "slot4"},
                                     {"5", "slot5"},
                                     {"q", "lastinv"},
                                     {"n", "nightvision"},
                                     {"f", "impulse 100"},
                                     {"t", "impulse 201"},
                                     {"k", "+voicerecord"},
                                     {"o", "buyequip"},
                                     {",", "buyammo1"},
                                     {".", "buyammo2"},
                                     {"`", "toggleconsole"},
                                     {"PAUSE", "pause"}};
    static const char* values[][2] = {{"_cl_autowepswitch", "1"},
                                      {"_snd_mixahead", "0.1"},
                                      {"ati_npatch", "1"},
                                      {"ati_subdiv", "2"},
                                      {"bgmvolume", "1"},
                                      {"bottomcolor", "6"},
                                      {"brightness", "1"},
                                      {"cl_allowdownload", "1"},
                                      {"cl_allowupload", "1"},
                                      {"cl_backspeed", "400"},
                                      {"cl_cmdbackup", "2"},
                                      {"cl_cmdrate", "30"},
                                      {"cl_corpsestay", "600"},
                                      {"cl_crosshair_color", "50 250 50"},
                                      {"cl_crosshair_size", "auto"},
                                      {"cl_crosshair_translucent", "1"},
                                      {"cl_dlmax", "128"},
                                      {"cl_download_ingame", "1"},
                                      {"cl_dynamiccrosshair", "1"},
                                      {"cl_forwardspeed", "400"},
                                      {"cl_himodels", "0"},
                                      {"cl_idealpitchscale", "0.8"},
                                      {"cl_lc", "1"},
                                      {"cl_logocolor", "#Valve_Orange"},
                                      {"cl_logofile", "lambda"},
                                      {"cl_lw", "1"},
                                      {"cl_minmodels", "0"},
                                      {"cl_radartype", "0"},
                                      {"cl_shadows", "1"},
                                      {"cl_sidespeed", "400"},
                                      {"cl_timeout", "60"},
                                      {"cl_updaterate", "20"},
                                      {"cl_vsmoothing", "0.05"},
                                      {"cl_weather", "1"},
                                      {"con_color", "255 180 30"},
                                      {"console", "1.0"},
                                      {"crosshair", "1"},
                                      {"fastsprites", "0"},
                                      {"fps_max", "100"},
                                      {"fps_modem", "0.0"},
                                      {"gamma", "2.5"},
                                      {"gl_dither", "1"},
                                      {"gl_flipmatrix", "0"},
                                      {"gl_fog", "1"},
                                      {"gl_monolights", "0"},
                                      {"gl_overbright", "0"},
                                      {"gl_polyoffset", "0.1"},
                                      {"hisound", "1"},
                                      {"hpk_maxsize", "4"},
                                      {"hud_capturemouse", "1"},
                                      {"hud_centerid", "0"},
                                      {"hud_draw", "1"},
                                      {"hud_fastswitch", "0"},
                                      {"hud_saytext_internal", "1"},
                                      {"hud_takesshots", "0"},
                                      {"joystick", "0"},
                                      {"lookspring", "0"},
                                      {"lookstrafe", "0"},
                                      {"m_customaccel", "0"},
                                      {"m_filter", "0"},
                                      {"m_forward", "1"},
                                      {"m_pitch", "0.022"},
                                      {"m_side", "0.8"},
                                      {"m_yaw", "0.022"},
                                      {"model", "gordon"},
                                      {"mp3fadetime", "2.0"},
                                      {"mp3volume", "0.8"},
                                      {"mp_decals", "300"},
                                      {"name", "Bench player"},
                                      {"net_graph", "0"},
                                      {"net_graphpos", "1"},
                                      {"net_scale", "5"},
                                      {"r_bmodelhighfrac", "5.0"},
                                      {"r_detailtextures", "0"},
                                      {"rate", "25000"},
                                      {"scoreboard_showhealth", "1"},
                                      {"sensitivity", "3"},
                                      {"skin", ""},
                                      {"spec_autodirector_internal", "1"},
                                      {"spec_drawcone_internal", "1"},
                                      {"spec_drawnames_internal", "1"},
                                      {"spec_drawstatus_internal", "1"},
                                      {"spec_mode_internal", "1"},
                                      {"spec_pip", "0"},
                                      {"suitvolume", "0.25"},
                                      {"team", ""},
                                      {"topcolor", "30"},
                                      {"viewsize", "120.00"},
                                      {"voice_enable", "1"},
                                      {"voice_forcemicrecord", "1"},
                                      {"voice_modenable", "1"},
                                      {"voice_scale", "1"},
                                      {"volume", "0.8"}};
    // config.cfg starts with a header comment and unbindall, then one bind line per pair and one
    // quoted value line per setting.
    std::string config = "// written by the game's options menu\r\nunbindall\r\n";
    for (const auto& b : binds)
        config += format("bind \"%s\" \"%s\"\r\n", b[0], b[1]);
    for (const auto& v : values)
        config += format("%s \"%s\"\r\n", v[0], v[1]);
    // Past the menu's own values, those of the game's other settings pages, as far as some 200 lines.
    for (int i = 0; std::count(config.begin(), config.end(), '\n') < 197; ++i)
        config += format("hud_setting_%d \"%d\"\r\n", i, i % 7);
    config += "+mlook\r\n+jlook\r\nexec userconfig.cfg\r\n";
    writeFile(game / "config.cfg", config);
}

// Names cycle through the eight prefixes and carry their index, so every name is unique: i = 9
// gives "aim_custom9" and i = 12 gives "de_custom12". The reserve of 20 bytes per name is only an
// estimate.
std::string mapcycleOf(long names) {
    std::string s;
    s.reserve(static_cast<size_t>(names) * 20);
    static const char* prefixes[] = {"fy_", "aim_", "awp_", "surf_", "de_", "cs_", "zm_", "ka_"};
    for (long i = 0; i < names; ++i)
        s += format("%scustom%ld\r\n", prefixes[i % 8], i);
    return s;
}

// Builds motd text of exactly `bytes` bytes. Words are taken in turn, and some of them hold bytes
// above 127, so the text is not plain ASCII.
std::string motdOf(size_t bytes) {
    static const char* words[] = {"Welcome",
                                  "to",
                                  "the",
                                  "server",
                                  "no",
                                  "camping",
                                  "play",
                                  "fair",
                                  "and",
                                  "have",
                                  "fun",
                                  "caf\xe9",
                                  "\x93quoted\x94",
                                  "visit",
                                  "our",
                                  "forum",
                                  "at",
                                  "www.example.org",
                                  "rules:",
                                  "1.",
                                  "respect",
                                  "admins",
                                  "\x80"
                                  "5"};
    std::string s;
    s.reserve(bytes + 128);
    size_t w = 0, line = 0;
    while (s.size() < bytes) {
        const size_t len = 30 + (line * 37) % 70; // lines of 30 to 100 characters
        const size_t start = s.size();
        while (s.size() - start < len) {
            s += words[w++ % (sizeof words / sizeof *words)];
            s += ' ';
        }
        s += "\r\n";
        ++line;
    }
    // Cuts the text to exactly `bytes`. The last word or the final "\r\n" may be cut partway,
    // which is why 128 extra bytes were reserved.
    s.resize(bytes);
    return s;
}

std::string autoexecOf(long lines) {
    static const char* kinds[] = {"fps_max 100",
                                  "cl_updaterate 60",
                                  "cl_cmdrate 60",
                                  "rate 25000",
                                  "sensitivity 2.5",
                                  "hostname \"Bench server number %ld\"",
                                  "mp_friendlyfire 1",
                                  "mp_timelimit 30",
                                  "bind \"w\" \"+forward\"",
                                  "// comment line %ld with some words",
                                  "gl_texturemode gl_linear_mipmap_linear",
                                  "net_graphpos 2",
                                  "setinfo \"ghosts\" 1",
                                  "alias +jt \"+jump;+duck\"",
                                  "echo loaded %ld",
                                  "mp_ghostfrequency 0.1",
                                  "brightness 2",
                                  "gamma 2.5",
                                  "volume 0.8",
                                  "unknown_setting %ld"};
    std::string s;
    for (long i = 0; i < lines; ++i) {
        s += format(kinds[i % (sizeof kinds / sizeof *kinds)], i);
        s += "\r\n";
    }
    return s;
}

// Table ---------------------------------------------------------------------------------------------

struct Row {
    // The verdict is "ok" or "MISSED" for a row with a goal; info leaves both goal and verdict
    // empty. main counts goals by a non-empty goal.
    std::string figure, vantrim, floor, result, goal, verdict;
};
// Filled by the sections in the order they run and printed only at the end, after the machine
// line.
std::vector<Row> rows;
std::vector<std::string> notes;

void row(const std::string& figure, const std::string& v, const std::string& f, const std::string& result,
         const std::string& goal, bool ok) {
    // Records a figure that has a goal, with its verdict already decided by the caller's
    // comparison.
    rows.push_back({figure, v, f, result, goal, ok ? "ok" : "MISSED"});
}
// A figure without a goal of its own, shown for comparison.
void info(const std::string& figure, const std::string& v, const std::string& f, const std::string& result) {
    rows.push_back({figure, v, f, result, "", ""});
}

// Takes KiB: 1536 gives "1.5 MiB".
std::string mib(double kib) {
    return format("%.1f MiB", kib / 1024);
}
} // namespace

// Sections run in a fixed order whatever the order of the arguments. Each section records rows and
// notes, and the table is printed once all of them are done.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_run <build folder> <source folder> [startup|save|load|idle]...\n");
        return 2;
    }
    const fs::path build = fs::absolute(argv[1]);
    // Further arguments pick sections: startup, save, load, idle (all when none is given).
    const std::vector<std::string> only(argv + 3, argv + argc);
    const auto wanted = [&](const char* section) {
        return only.empty() || std::find(only.begin(), only.end(), section) != only.end();
    };
    const fs::path source = fs::absolute(argv[2]);
    const auto started = Clock::now();
    struct sigaction sa {};
    // With no SA_RESTART, wait4, waitpid and read return EINTR when the alarm fires, which lets
    // each loop look at `alarmed`.
    sa.sa_handler = onAlarm; // no SA_RESTART: the alarm interrupts wait4
    sigaction(SIGALRM, &sa, nullptr);

    // mkdtemp fills in the XXXXXX in place and creates a new folder only this user can open. Every
    // input, log and preference file of the run lives inside it.
    char tmpl[] = "/tmp/vantrim-bench-XXXXXX";
    if (!mkdtemp(tmpl)) fail("mkdtemp");
    const fs::path tmp = tmpl;
    logPath = (tmp / "children.log").string();
    // Read before any work, so the table can set the load at the start beside the load at the end.
    const std::string loadAtStart = loadAverage();
    int others = otherWork();

    // A copy of the sample game folder, and preferences that name it.
    const fs::path game = tmp / "cstrike";
    const fs::path sample = source / "examples" / "cstrike";
    std::string sampleNote = "examples/cstrike";
    // The sample is used only if all four entries exist; otherwise a small folder is made, and the
    // note says so.
    if (fs::exists(sample / "cl_dlls") && fs::exists(sample / "autoexec.cfg") &&
        fs::exists(sample / "mapcycle.txt") && fs::exists(sample / "motd.txt")) {
        fs::copy(sample, game, fs::copy_options::recursive);
    } else {
        makeSample(game);
        sampleNote = "a folder made by the benchmark (examples/cstrike is missing)";
    }
    // The same folder without the played-on scripts, to show what reading them costs at start-up.
    const fs::path unplayed = tmp / "cstrike-unplayed";
    // The copy is taken before the played-on scripts are added. The removals also cover a sample
    // that already held any of them, so the unplayed folder never has the three scripts.
    fs::copy(game, unplayed, fs::copy_options::recursive);
    for (const char* name : {"server.cfg", "listenserver.cfg", "config.cfg"})
        fs::remove(unplayed / name);
    if (!fs::exists(game / "server.cfg") && !fs::exists(game / "listenserver.cfg") &&
        !fs::exists(game / "config.cfg")) {
        addPlayedFiles(game);
        sampleNote += " with a small server.cfg, listenserver.cfg and config.cfg";
    }
    const fs::path config = tmp / "config";
    fs::create_directories(config / "vantrim");
    // Each preferences folder's vantrim.conf gives its game folder in cspath. The children pick
    // one through XDG_CONFIG_HOME: `config` for the played-on folder, `unplayedConfig` for the
    // other.
    writeFile(config / "vantrim" / "vantrim.conf", "[init]\ncspath=" + game.string() + "\n");
    const fs::path unplayedConfig = tmp / "config-unplayed";
    fs::create_directories(unplayedConfig / "vantrim");
    writeFile(unplayedConfig / "vantrim" / "vantrim.conf", "[init]\ncspath=" + unplayed.string() + "\n");
    fs::create_directories(tmp / "data");
    fs::create_directories(tmp / "cache");
    fs::create_directories(tmp / "runtime");
    // Owner-only access (0700), as the XDG base directory rules require for XDG_RUNTIME_DIR.
    fs::permissions(tmp / "runtime", fs::perms::owner_all);

    // HOME and every XDG folder point into the temporary folder, so no child reads or writes the
    // user's own settings. The empty exit variable is removed in children (see envList), so by
    // default they keep running; paint sets it.
    Env env{{"XDG_CONFIG_HOME", config.string()},
            {"XDG_DATA_HOME", (tmp / "data").string()},
            {"XDG_CACHE_HOME", (tmp / "cache").string()},
            {"XDG_RUNTIME_DIR", (tmp / "runtime").string()},
            {"HOME", tmp.string()},
            {"VANTRIM_EXIT_AFTER_FIRST_PAINT", ""}};

    const std::string vantrim = (build / "vantrim").string();
    const std::string floorWindow = (build / "bench_floor_window").string();
    const std::string benchLoad = (build / "bench_load").string();
    const std::string benchSave = (build / "bench_save").string();
    const std::string benchOwnLines = (build / "bench_own_lines").string();
    // Another build's program, started on the same folder in the same rounds.
    const char* earlierBuild = std::getenv("BENCH_EARLIER");
    // An unset or empty BENCH_EARLIER means no earlier build. A set one must name a folder whose
    // vantrim is executable, or the run ends.
    const std::string earlier =
        earlierBuild && *earlierBuild ? (fs::absolute(earlierBuild) / "vantrim").string() : "";
    if (!earlier.empty() && access(earlier.c_str(), X_OK) != 0) fail("no program at " + earlier);

    // The display: a private Xvfb when there is one and it works, else Qt's offscreen platform.
    std::vector<int> xvfbPipes;
    std::string display = "offscreen";
    // Any value of BENCH_OFFSCREEN, even an empty one, skips Xvfb.
    if (access("/usr/bin/Xvfb", X_OK) == 0 && !std::getenv("BENCH_OFFSCREEN")) {
        int fds[2];
        if (pipe(fds) == 0) {
            // -displayfd 3 makes Xvfb choose a free display number and write it to descriptor 3,
            // which is fds[1]. -noreset keeps the server up when its last client leaves, so it
            // lasts across all the runs.
            Spawned x = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"},
                              {}, fds[1]);
            // Only the server keeps the write end now.
            close(fds[1]);
            xvfb = x.pid;
            // Both pipes stay open while the server runs: it writes the number and its line end
            // separately, and a closed pipe would end it.
            xvfbPipes = {x.out, fds[0]};
            std::string number;
            pollfd p{fds[0], POLLIN, 0};
            // Reads until a newline arrives, no data comes for 10 s, or the pipe ends. Example:
            // "12\n" gives "12" after the trim below. If nothing useful arrives, the trim leaves
            // the string empty.
            while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
                char buf[32];
                const ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                number.append(buf, static_cast<size_t>(n));
            }
            number.erase(number.find_last_not_of(" \n") + 1);
            if (!number.empty()) {
                Env x11 = env;
                x11["QT_QPA_PLATFORM"] = "xcb";
                x11["DISPLAY"] = ":" + number;
                x11["VANTRIM_EXIT_AFTER_FIRST_PAINT"] = "1";
                // One trial start of the floor window, with the same kill-on-alarm scheme as run
                // but a 20-second limit. Here a failure only means the benchmark falls back to the
                // offscreen platform.
                alarmed = 0;
                // One trial run: the X display must work before it is used.
                Spawned t = spawn({floorWindow}, x11);
                alarm(20);
                int status = 0;
                while (waitpid(t.pid, &status, 0) < 0 && errno == EINTR)
                    if (alarmed) kill(t.pid, SIGKILL);
                alarm(0);
                readAll(t.out);
                // env gets xcb and DISPLAY only after a clean trial. Otherwise DISPLAY stays
                // absent, and the block below picks offscreen.
                if (!alarmed && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                    env["QT_QPA_PLATFORM"] = "xcb";
                    env["DISPLAY"] = ":" + number;
                    display = "xcb on a private Xvfb :" + number;
                } else {
                    std::ifstream log(logPath);
                    std::fprintf(stderr, "bench: the Xvfb display :%s did not work (status %d):\n%s\n",
                                 number.c_str(), status,
                                 std::string(std::istreambuf_iterator<char>(log), {}).c_str());
                }
            } else {
                std::fprintf(stderr, "bench: Xvfb did not start; see %s\n", logPath.c_str());
            }
        }
    }
    // DISPLAY "" makes envList drop any DISPLAY the shell had, so offscreen children never reach a
    // desktop's X server.
    if (env.find("DISPLAY") == env.end()) {
        env["QT_QPA_PLATFORM"] = "offscreen";
        env["DISPLAY"] = "";
    }
    std::printf("Vantrim benchmark: display %s, sample game folder %s\n", display.c_str(),
                sampleNote.c_str());
    std::fflush(stdout);

    // Children run with paint exit at their first paint, which is where start-up times end.
    Env paint = env;
    paint["VANTRIM_EXIT_AFTER_FIRST_PAINT"] = "1";

    // The loaded window's size, for the floor window.
    std::string width = "542", height = "497";
    {
        // bench_load size prints "size <width> <height>". The two defaults stay if the words
        // cannot be read, so the floor window always gets a size.
        std::istringstream in(run({benchLoad, "size", config.string()}, env).out);
        std::string word;
        in >> word >> width >> height;
    }

    // 1. Start-up -------------------------------------------------------------------------------------
    if (wanted("startup")) {
        const int rounds = 15;
        Env unplayedPaint = paint;
        unplayedPaint["XDG_CONFIG_HOME"] = unplayedConfig.string();
        // Two rounds of each kind warm the file and library caches; their times are thrown away.
        for (int i = 0; i < 2; ++i) { // warming the caches; not counted
            run({vantrim}, paint);
            run({vantrim}, unplayedPaint);
            run({floorWindow, width, height}, paint);
            run({floorWindow, width, height, "--label"}, paint);
            if (!earlier.empty()) run({earlier}, paint);
        }
        // The program, the floor, the floor with one line of text, the program on the folder without
        // the played-on scripts and the earlier build when there is one, in an order that turns from
        // round to round.
        std::vector<double> vt, ft, lt, vm, fm, lm, vc, fc, ut, et, em;
        // Kind k runs at position (k - r) mod kinds in round r. With four kinds, round 0 runs 0,
        // 1, 2, 3 and round 1 runs 1, 2, 3, 0, so each kind moves one place earlier each round and
        // slow drift falls on all of them. Case 2 is handled by the default label: the floor with
        // one line of text.
        const int kinds = earlier.empty() ? 4 : 5;
        for (int r = 0; r < rounds; ++r)
            for (int i = 0; i < kinds; ++i)
                switch ((r + i) % kinds) {
                case 3:
                    ut.push_back(run({vantrim}, unplayedPaint).ms);
                    break;
                case 4: {
                    const Run x = run({earlier}, paint);
                    et.push_back(x.ms);
                    em.push_back(static_cast<double>(x.peakKiB));
                    break;
                }
                case 0: {
                    const Run x = run({vantrim}, paint);
                    vt.push_back(x.ms);
                    vc.push_back(x.cpuMs);
                    vm.push_back(static_cast<double>(x.peakKiB));
                    break;
                }
                case 1: {
                    const Run x = run({floorWindow, width, height}, paint);
                    ft.push_back(x.ms);
                    fc.push_back(x.cpuMs);
                    fm.push_back(static_cast<double>(x.peakKiB));
                    break;
                }
                default: {
                    const Run x = run({floorWindow, width, height, "--label"}, paint);
                    lt.push_back(x.ms);
                    lm.push_back(static_cast<double>(x.peakKiB));
                }
                }
        // Ratios of medians. Example: 60 ms over 50 ms gives 1.20x, within the 1.25x goal; 40 MiB
        // over 30 MiB gives 1.33x and misses 1.30x.
        const double t = median(vt) / median(ft), m = median(vm) / median(fm), c = median(vc) / median(fc);
        row(format("1 Start-up to first paint (median of %d)", rounds), format("%.1f ms", median(vt)),
            format("%.1f ms", median(ft)), format("%.2fx", t), "<= 1.25x", t <= 1.25);
        row("  Start-up peak memory", mib(median(vm)), mib(median(fm)), format("%.2fx", m), "<= 1.30x",
            m <= 1.30);
        info("  Start-up processor time", format("%.1f ms", median(vc)), format("%.1f ms", median(fc)),
             format("%.2fx", c));
        info("  Start-up against a floor with one line of text", format("%.1f ms", median(vt)),
             format("%.1f ms", median(lt)), format("%.2fx", median(vt) / median(lt)));
        info("  Start-up peak memory, the same", mib(median(vm)), mib(median(lm)),
             format("%.2fx", median(vm) / median(lm)));
        // Against itself on the folder without server.cfg, listenserver.cfg and config.cfg: what
        // reading them at start-up costs.
        info("  Start-up against itself without the three scripts", format("%.1f ms", median(vt)),
             format("%.1f ms", median(ut)), format("%.2fx", median(vt) / median(ut)));
        if (!earlier.empty()) {
            info("  Start-up against the earlier build", format("%.1f ms", median(vt)),
                 format("%.1f ms", median(et)), format("%.2fx", median(vt) / median(et)));
            info("  Start-up peak memory, the same", mib(median(vm)), mib(median(em)),
                 format("%.2fx", median(vm) / median(em)));
            notes.push_back("Start-up: the earlier build is " + earlier + ", on the same folder.");
        }
        notes.push_back(
            format("Start-up: the floor is one %sx%s QWidget; times run from spawn to the exit at the "
                   "first paint.",
                   width.c_str(), height.c_str()));
    }
    // Checked between sections, so that compilers started during a long section are still seen.
    others = std::max(others, otherWork());

    // 2. Save ---------------------------------------------------------------------------------------------
    if (wanted("save")) {
        const int rounds = 15;
        fs::create_directories(tmp / "save");
        // Each line bench_save prints is read as a word and four nanosecond figures: Save over old
        // files, its floor, Save with no old files, and that floor. The pairs become the two
        // ratios below.
        const std::string out =
            run({benchSave, game.string(), (tmp / "save").string(), std::to_string(rounds)}, env).out;
        std::vector<double> a, b, c, d;
        std::istringstream in(out);
        std::string word;
        double w, x, y, z;
        // Stops at the first line that does not parse. Nanoseconds become milliseconds, and any
        // count other than `rounds` ends the run with bench_save's output shown.
        while (in >> word >> w >> x >> y >> z) {
            a.push_back(w / 1e6);
            b.push_back(x / 1e6);
            c.push_back(y / 1e6);
            d.push_back(z / 1e6);
        }
        if (a.size() != static_cast<size_t>(rounds)) fail("bench_save printed: " + out);
        const double withBackup = median(a) / median(b), without = median(c) / median(d);
        row(format("2 Save over old files, backup included (median of %d)", rounds),
            format("%.2f ms", median(a)), format("%.2f ms", median(b)), format("%.2fx", withBackup),
            "<= 1.50x", withBackup <= 1.5);
        row("  Save with no old files (nothing to copy)", format("%.2f ms", median(c)),
            format("%.2f ms", median(d)), format("%.2fx", without), "<= 1.50x", without <= 1.5);
        notes.push_back(
            "Save: the floor does the same safety work on the same bytes: a copy of each old game "
            "file with fsync in a synced folder, then write, fsync and rename of each of the six "
            "new files (five game files, the preferences), then the folders synced.");
    }
    others = std::max(others, otherWork());

    // 3. Loading scale -------------------------------------------------------------------------------
    if (wanted("load")) {
        // One input file, run either by the loader or by its bare floor. bytes is the divisor of
        // every per-byte figure, so it is the exact size written.
        struct Case {
            std::string kind, label;
            size_t bytes = 0;
            fs::path file;
            bool bare = false; // the floor: a bare QPlainTextEdit
            std::vector<double> wall, cpu, perByte;
            // Median processor nanoseconds divided by the file size, in ns per byte.
            double cpuPerByte() const { return median(cpu) / static_cast<double>(bytes); }
        };
        struct Kind {
            std::string file;
            std::vector<Case> cases, bare;
        };
        std::vector<Kind> kinds;
        const fs::path dir = tmp / "load";
        fs::create_directories(dir);
        // Files are named kind-index. autoexec gets no bare case, so its bare list stays empty and
        // its table rows show no floor.
        const auto add = [&](Kind& k, const std::string& kind, const std::string& label,
                             const std::string& bytes) {
            const fs::path file = dir / (kind + "-" + std::to_string(k.cases.size()));
            writeFile(file, bytes);
            k.cases.push_back({kind, label, bytes.size(), file, false, {}, {}, {}});
            if (kind != "autoexec") k.bare.push_back({kind, label, bytes.size(), file, true, {}, {}, {}});
        };
        {
            Kind k{"mapcycle.txt", {}, {}};
            for (long n : {10000L, 100000L, 1000000L})
                add(k, "mapcycle", format("%ld names", n), mapcycleOf(n));
            kinds.push_back(std::move(k));
        }
        {
            Kind k{"motd.txt", {}, {}};
            // A shift by 20 converts MiB to bytes: 1 gives 1048576.
            for (size_t mb : {1, 10, 50})
                add(k, "motd", format("%zu MiB", mb), motdOf(mb << 20));
            kinds.push_back(std::move(k));
        }
        {
            Kind k{"autoexec.cfg", {}, {}};
            for (long n : {1000L, 10000L, 100000L})
                add(k, "autoexec", format("%ld lines", n), autoexecOf(n));
            kinds.push_back(std::move(k));
        }
        // Every measurement is a fresh bench_load process, so its peak figures belong to that one
        // load alone.
        const auto measure = [&](Case& c) {
            const Run r = c.bare ? run({benchLoad, "bare", c.file.string()}, env)
                                 : run({benchLoad, c.kind, c.file.string(), config.string()}, env);
            std::istringstream in(r.out);
            std::string word;
            long long wall = 0, cpu = 0;
            long before = 0, after = 0;
            if (!(in >> word >> wall >> cpu >> before >> after))
                fail("bench_load printed nothing for " + c.file.string());
            c.wall.push_back(static_cast<double>(wall));
            c.cpu.push_back(static_cast<double>(cpu));
            // Growth of the peak in bytes per input byte. Example: a 1 MiB motd whose peak rises
            // from 80000 KiB to 82048 KiB gives 2048 * 1024 / 1048576 = 2.0 B/B.
            c.perByte.push_back(static_cast<double>(after - before) * 1024 / static_cast<double>(c.bytes));
        };
        // Three runs. Even runs go from small to large with each floor measured after the program;
        // odd runs go from large to small with the floor measured first.
        const int runs = 3;
        for (int r = 0; r < runs; ++r) {
            // Sizes in an order that turns round from run to run, each beside its floor, so that drift
            // falls on both ends.
            for (auto& k : kinds)
                for (size_t i = 0; i < k.cases.size(); ++i) {
                    const size_t at = r % 2 == 0 ? i : k.cases.size() - 1 - i;
                    if (!k.bare.empty() && r % 2) measure(k.bare[at]);
                    measure(k.cases[at]);
                    if (!k.bare.empty() && r % 2 == 0) measure(k.bare[at]);
                }
        }
        for (const Kind& k : kinds) {
            const Case& small = k.cases.front();
            const Case& large = k.cases.back();
            // Processor time per byte of the largest input over that of the smallest; 1.00x means
            // the cost grows linearly. Example: 50 ns/B at 10000 names and 60 ns/B at 1000000
            // names give 1.20x, within 1.50x. The floor's same ratio is shown beside it.
            const double flat = large.cpuPerByte() / small.cpuPerByte();
            const std::string floorFlat =
                k.bare.empty() ? ""
                               : format("%.2fx", k.bare.back().cpuPerByte() / k.bare.front().cpuPerByte());
            row(format("3 %s time per byte, %s over %s", k.file.c_str(), large.label.c_str(),
                       small.label.c_str()),
                format("%.2fx", flat), floorFlat, format("%.2fx", flat), "<= 1.50x", flat <= 1.5);
            // Per byte only where the input dwarfs the allocator's and the system's own steps (a heap
            // grows by 128 KiB at a time): from 1 MiB on.
            double worst = 0;
            // Only cases of at least 1 MiB count toward the worst. If none reaches that size,
            // worst stays 0 and the row passes.
            for (const Case& c : k.cases)
                if (c.bytes >= 1048576) worst = std::max(worst, median(c.perByte));
            const std::string floorMem =
                k.bare.empty() ? "" : format("%.2f B/B", median(k.bare.back().perByte));
            row(format("  %s peak memory per byte, worst from 1 MiB", k.file.c_str()),
                format("%.2f B/B", worst), floorMem, format("%.2f B/B", worst), "<= 4 B/B", worst <= 4);
            if (!k.bare.empty())
                info(format("  %s processor time at %s", k.file.c_str(), large.label.c_str()),
                     format("%.0f ms", median(large.cpu) / 1e6),
                     format("%.0f ms", median(k.bare.back().cpu) / 1e6),
                     format("%.2fx", median(large.cpu) / median(k.bare.back().cpu)));
            // One note for each program case, then one for each floor case, with medians over the
            // three runs.
            for (const auto* list : {&k.cases, &k.bare})
                for (const Case& c : *list)
                    notes.push_back(format(
                        "Load %-8s %-5s %-15s %6.1f MiB: %8.1f ms processor (%6.1f ns/B), %8.1f "
                        "ms wall, peak +%6.1f MiB (%5.2f B/B)",
                        c.kind.c_str(), c.bare ? "floor" : "", c.label.c_str(),
                        static_cast<double>(c.bytes) / 1048576.0, median(c.cpu) / 1e6, c.cpuPerByte(),
                        median(c.wall) / 1e6, median(c.perByte) * static_cast<double>(c.bytes) / 1048576.0,
                        median(c.perByte)));
        }
        notes.push_back(
            "Loading: the floor is the file read, decoded and put into a bare QPlainTextEdit; time per "
            "byte is processor time, which the other work on the machine disturbs least; peak memory is "
            "the rise of the peak resident size from the size at the start of the load.");
        // Only the generated inputs are removed; the rest of the temporary folder stays until the
        // end.
        fs::remove_all(dir);
    }
    others = std::max(others, otherWork());

    // 4. Idle --------------------------------------------------------------------------------------------
    if (wanted("idle")) {
        // The program is idled twice and the worse of the two is judged; a tie takes the first.
        // The floor window runs with --stay so that it keeps running like the program.
        const Idle a = idle({vantrim}, env);
        const Idle b = idle({vantrim}, env);
        const Idle f = idle({floorWindow, width, height, "--stay"}, env);
        const Idle& worst = a.cpuMs >= b.cpuMs ? a : b;
        row("4 Idle: processor time in 3 s once settled (worst of 2)", format("%.2f ms", worst.cpuMs),
            format("%.2f ms", f.cpuMs), format("%.2f ms", worst.cpuMs), "< 5 ms", worst.cpuMs < 5);
        notes.push_back(
            format("Idle: the program went quiet %.0f ms and %.0f ms after it started (floor: %.0f ms)%s.",
                   a.settleMs, b.settleMs, f.settleMs,
                   a.focused && b.focused ? "; then its window was given the keyboard focus" : ""));
    }
    others = std::max(others, otherWork());

    // 5. Own lines on a huge autoexec.cfg ----------------------------------------------------------------
    if (wanted("ownlines")) {
        struct Size {
            long lines;
            int rounds;
            Run run;
            double load = 0;
            std::vector<double> save, floor, plan; // ms
        };
        // 100,000 and 1,000,000 lines, five rounds each. The smaller size is the baseline for the
        // per-line ratio.
        std::vector<Size> sizes{{100000, 5, {}, 0, {}, {}, {}}, {1000000, 5, {}, 0, {}, {}, {}}};
        for (Size& z : sizes) {
            const fs::path work = tmp / ("own-lines-" + std::to_string(z.lines));
            fs::create_directories(work);
            // An old quadratic pass takes minutes here; give it time to show rather than end the run.
            z.run = run({benchOwnLines, game.string(), work.string(), std::to_string(z.lines),
                         std::to_string(z.rounds)},
                        env, 1800);
            // The first line must be "load <ns>"; after it come "round" lines with the save, floor
            // and plan times in nanoseconds.
            std::istringstream in(z.run.out);
            std::string word;
            double a = 0, b = 0, c = 0;
            if (!(in >> word >> a) || word != "load") fail("bench_own_lines printed: " + z.run.out);
            z.load = a / 1e6;
            while (in >> word >> a >> b >> c) {
                z.save.push_back(a / 1e6);
                z.floor.push_back(b / 1e6);
                z.plan.push_back(c / 1e6);
            }
            // A short or garbled output ends the run and shows what bench_own_lines printed.
            if (z.save.size() != static_cast<size_t>(z.rounds)) fail("bench_own_lines printed: " + z.run.out);
            fs::remove_all(work);
        }
        const Size& small = sizes.front();
        const Size& large = sizes.back();
        // Median Save time at a million lines, in seconds, against the 2-second goal.
        const double seconds = median(large.save) / 1e3;
        row(format("5 1,000,000-line autoexec.cfg Save (median of %d)", large.rounds),
            format("%.0f ms", median(large.save)), format("%.0f ms", median(large.floor)),
            format("%.2f s", seconds), "< 2 s", seconds < 2);
        // Per-line time at the large size over that at the small one; 1.00x means linear. Example:
        // 100 ms for 100000 lines (1 µs per line) and 1200 ms for 1000000 lines (1.2 µs per line)
        // give 1.20x.
        const double perLine = (median(large.save) / static_cast<double>(large.lines)) /
                               (median(small.save) / static_cast<double>(small.lines));
        const double floorPerLine = (median(large.floor) / static_cast<double>(large.lines)) /
                                    (median(small.floor) / static_cast<double>(small.lines));
        info("  Save time per line, 1,000,000 lines over 100,000", format("%.2fx", perLine),
             format("%.2fx", floorPerLine), format("%.2fx", perLine));
        info("  What Save writes worked out, nothing written", format("%.0f ms", median(large.plan)), "",
             format("%.2fx", median(large.plan) / median(large.floor)));
        info("  Loading the folder, once", format("%.0f ms", large.load), "", "");
        for (const Size& z : sizes)
            notes.push_back(format("Own lines %7ld lines: Save %7.1f ms (%5.0f ns/line), floor %6.1f ms, "
                                   "worked out %7.1f ms, loaded in %7.1f ms; the process's peak %5.1f MiB",
                                   z.lines, median(z.save),
                                   median(z.save) * 1e6 / static_cast<double>(z.lines), median(z.floor),
                                   median(z.plan), z.load, static_cast<double>(z.run.peakKiB) / 1024));
        notes.push_back(
            "Own lines: autoexec.cfg mostly empty lines (short runs, and one run of two fifths of the file "
            "between two binds), binds, aliases, a few of the program's keys, lines of several commands and "
            "comments, written anew before each step; Save as --save runs it (loadGameFolder, saveFiles), "
            "no window. The floor copies the old autoexec.cfg into a synced folder and writes Save's bytes "
            "with write, fsync and rename.");
    }
    others = std::max(others, otherWork());

    // Xvfb is stopped and reaped before the table, and the two pipes kept open for it are closed
    // only then.
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        int status;
        waitpid(xvfb, &status, 0);
        for (int fd : xvfbPipes)
            close(fd);
    }

    // The table ------------------------------------------------------------------------------------------
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Memory is pages times page size over 2^30: 4194304 pages of 4096 bytes give 16.0 GiB.
    std::printf("Machine: %ld cores, %s, %.1f GiB memory; load average %s at the start, %s at the end; %s\n",
                sysconf(_SC_NPROCESSORS_ONLN), firstValue("/proc/cpuinfo", "model name").c_str(),
                static_cast<double>(pages) * static_cast<double>(pageSize) / (1 << 30), loadAtStart.c_str(),
                loadAverage().c_str(),
                others ? format("other work was running (up to %d compiler processes seen)", others).c_str()
                       : "no other compiler processes seen");
    std::printf("\n%-58s %12s %12s %10s %10s\n", "Figure", "Vantrim", "Floor", "Result", "Goal");
    int missed = 0, goals = 0;
    for (const Row& r : rows) {
        std::printf("%-58s %12s %12s %10s %10s  %s\n", r.figure.c_str(), r.vantrim.c_str(), r.floor.c_str(),
                    r.result.c_str(), r.goal.c_str(), r.verdict.c_str());
        // Only row() entries carry a goal, so info() figures are printed but never counted among
        // the goals.
        goals += !r.goal.empty();
        missed += r.verdict == "MISSED";
    }
    std::printf("\n");
    for (const auto& n : notes)
        std::printf("%s\n", n.c_str());
    std::printf("\n%d of %d figures within their goals; the run took %.0f s.\n", goals - missed, goals,
                std::chrono::duration<double>(Clock::now() - started).count());
    // The temporary folder is removed only on a normal end; every fail path leaves it, and
    // children.log in it, behind.
    fs::remove_all(tmp);
    return 0;
}
