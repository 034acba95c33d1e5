# The parts of the OpenCL program, in the order they are joined: the common
# part first (constants, the parameter block, helpers, blend modes, curves,
# selective geometry), then the twins of each kernel family, kept beside the
# family's CPU kernels.
set(MP_OPENCL_PARTS
  ${CMAKE_SOURCE_DIR}/imagelib/dispatch/common.cl
  ${CMAKE_SOURCE_DIR}/imagelib/dispatch/system.cl
  ${CMAKE_SOURCE_DIR}/imagelib/sharpen/sharpen.cl
  ${CMAKE_SOURCE_DIR}/imagelib/tone/tone.cl
  ${CMAKE_SOURCE_DIR}/imagelib/colour/colour.cl
  ${CMAKE_SOURCE_DIR}/imagelib/denoise/denoise.cl
  ${CMAKE_SOURCE_DIR}/imagelib/artwork/artwork.cl
  ${CMAKE_SOURCE_DIR}/imagelib/tonemap/tonemap.cl)
