#ifndef CSEPA_EXCEPTIONS_H
#define CSEPA_EXCEPTIONS_H

#include <exception>

// Thrown when the mask container is asked to work without masks.
class CSePa_ExceptionMasksNotAvailable : public std::exception {
public:
    const char *what() const noexcept override { return "Masks are not available"; }
};

// Thrown when the composite image container is asked to work without images.
class CSePa_ExceptionImagesNotAvailable : public std::exception {
public:
    const char *what() const noexcept override { return "Images are not available"; }
};

#endif
