# One line per reader of outside input; keep them grouped by layer.

# core
px_add_fuzz_target(xml_document DEPENDS px_core)

# geometry
px_add_fuzz_target(geometry_xml DEPENDS px_geometry)
