# One line per reader of outside input; keep them grouped by layer.

# core
px_add_fuzz_target(xml_document DEPENDS px_core)

# resultdb
px_add_fuzz_target(resultdb_rows DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frames DEPENDS px_resultdb)
px_add_fuzz_target(resultdb_frame_blobs DEPENDS px_resultdb)
# geometry
px_add_fuzz_target(geometry_xml DEPENDS px_geometry)
px_add_fuzz_target(geometry_curve_xml DEPENDS px_geometry)
