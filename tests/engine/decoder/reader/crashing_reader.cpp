// The crashing reader of the tests' decoder (quorvels-decode built with
// MP_DECODER_CRASHING_READERS into the folder of the test programs): a
// stand-in of a reader that crashes on a file. With
// QUORVELS_TEST_CRASHING_READER naming the reader in the environment (a
// list, such as "metadata,preview"), a file that holds the mark
// "quorvels-test-crash:<reader>" ends the decoder as a reader's fault does,
// where the reader would read it. Without the variable nothing is looked at,
// and the decoder reads as the program's own does.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace DecoderReaders {

void CrashingReader(const char *reader, const unsigned char *bytes, std::size_t size, const char *path);

void CrashingReader(const char *reader, const unsigned char *bytes, std::size_t size, const char *path)
{
    const char *asked = std::getenv("QUORVELS_TEST_CRASHING_READER");
    if (asked == nullptr || std::strstr(asked, reader) == nullptr)
        return;
    const std::string mark = std::string("quorvels-test-crash:") + reader;
    std::string file;
    if (bytes == nullptr && path != nullptr) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        char chunk[65536];
        ssize_t n;
        while (file.size() < (std::size_t(64) << 20) && (n = ::read(fd, chunk, sizeof(chunk))) > 0)
            file.append(chunk, std::size_t(n));
        ::close(fd);
        bytes = reinterpret_cast<const unsigned char *>(file.data());
        size = file.size();
    }
    if (bytes != nullptr && ::memmem(bytes, size, mark.data(), mark.size()) != nullptr)
        ::raise(SIGSEGV);
}

} // namespace DecoderReaders
