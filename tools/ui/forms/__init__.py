"""One module per form: each defines documents(), {output path: template}."""
