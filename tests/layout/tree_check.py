"""What every check of the tree's layout does with its faults: print each, and fail when there is one."""
import pathlib
import sys


def run(*fault_lists):
    """Calls each fault_list(SOURCE_ROOT) on the folder named by the command line and prints what they find.

    Returns the exit status: 1 if any fault was found, else 0.
    """
    root = pathlib.Path(sys.argv[1])
    found = [fault for faults in fault_lists for fault in faults(root)]
    for fault in found:
        print(fault)
    return 1 if found else 0
