/* ktw52-first-frame DISPLAY BUS FOLDER CMD ARG...: starts CMD in FOLDER on the
 * X display DISPLAY with the D-Bus session bus at the address BUS, its standard
 * output sent to /dev/null, and prints "wall_seconds peak_kib cpu_seconds"
 * from just before its exec to its first painted frame, then kills it.
 * SPDX-License-Identifier: MIT
 *
 * The first frame is the moment the drawing into the first top-level window the
 * command maps covers that window whole, as the X server's damage reports tell;
 * the peak is the command's resident memory at that moment, the CPU time that
 * of its threads still running then (the kernel's run time of each). Without a window
 * manager a program's top-level windows are children of the root window, so
 * their creation is seen there, before any drawing. */
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

/* A window of the command's: its size, whether it is mapped and the bounding
 * box of what has been drawn into it. */
typedef struct {
  xcb_window_t id;
  int width, height, mapped;
  int left, top, right, bottom; /* right and bottom exclusive; empty when right <= left */
} TWindow;

enum { kMaxWindows = 64, kTimeoutMs = 30000 };
static TWindow windows[kMaxWindows];
static int window_count;

static TWindow* Find(xcb_window_t id) {
  for (int i = 0; i < window_count; ++i) {
    if (windows[i].id == id) return &windows[i];
  }
  return NULL;
}

static double Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

static void Watch(xcb_connection_t* connection, const xcb_create_notify_event_t* created) {
  if (window_count == kMaxWindows) return;
  TWindow* window = &windows[window_count++];
  memset(window, 0, sizeof *window);
  window->id = created->window;
  window->width = created->width;
  window->height = created->height;
  xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  xcb_flush(connection);
}

static void AddDrawn(TWindow* window, const xcb_rectangle_t* area) {
  const int right = area->x + area->width, bottom = area->y + area->height;
  if (window->right <= window->left) {
    window->left = area->x, window->top = area->y, window->right = right, window->bottom = bottom;
    return;
  }
  if (area->x < window->left) window->left = area->x;
  if (area->y < window->top) window->top = area->y;
  if (right > window->right) window->right = right;
  if (bottom > window->bottom) window->bottom = bottom;
}

static int Painted(const TWindow* window) {
  return window->mapped && window->left <= 0 && window->top <= 0 &&
         window->right >= window->width && window->bottom >= window->height && window->width > 0;
}

/* Handles one event; 1 when it completes the first frame. */
static int Handle(xcb_connection_t* connection, const xcb_generic_event_t* event,
                  uint8_t damage_event) {
  const uint8_t type = event->response_type & 0x7f;
  TWindow* window;
  if (type == XCB_CREATE_NOTIFY) {
    Watch(connection, (const xcb_create_notify_event_t*)event);
  } else if (type == XCB_CONFIGURE_NOTIFY) {
    const xcb_configure_notify_event_t* configured = (const xcb_configure_notify_event_t*)event;
    if ((window = Find(configured->window)) != NULL) {
      window->width = configured->width;
      window->height = configured->height;
    }
  } else if (type == XCB_MAP_NOTIFY) {
    if ((window = Find(((const xcb_map_notify_event_t*)event)->window)) != NULL) {
      window->mapped = 1;
      return Painted(window);
    }
  } else if (type == damage_event + XCB_DAMAGE_NOTIFY) {
    const xcb_damage_notify_event_t* damage = (const xcb_damage_notify_event_t*)event;
    if ((window = Find(damage->drawable)) != NULL) {
      AddDrawn(window, &damage->area);
      return Painted(window);
    }
  }
  return 0;
}

static long PeakKiB(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* status = fopen(path, "r");
  long peak = 0;
  if (!status) return 0;
  while (fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmHWM:", 6) == 0) peak = strtol(line + 6, NULL, 10);
  }
  fclose(status);
  return peak;
}

static double CpuSeconds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(path);
  double seconds = 0;
  if (!tasks) return 0;
  for (struct dirent* task; (task = readdir(tasks)) != NULL;) {
    if (task->d_name[0] == '.') continue;
    char stat_path[sizeof path + sizeof task->d_name + 16];
    snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
    FILE* stat = fopen(stat_path, "r");
    unsigned long long run_ns = 0;
    if (!stat) continue;
    if (fscanf(stat, "%llu", &run_ns) == 1) seconds += (double)run_ns * 1e-9;
    fclose(stat);
  }
  closedir(tasks);
  return seconds;
}

static pid_t Start(const char* display, const char* bus, const char* folder, char** command) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  if (chdir(folder) != 0) _exit(127);
  setenv("DISPLAY", display, 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  execv(command[0], command);
  _exit(127);
}

/* Waits for the first frame; 0 when it came. */
static int WaitForFrame(xcb_connection_t* connection, pid_t child, uint8_t damage_event) {
  struct pollfd watched = {xcb_get_file_descriptor(connection), POLLIN, 0};
  const double give_up = Now() + kTimeoutMs / 1e3;
  while (Now() < give_up) {
    xcb_generic_event_t* event;
    while ((event = xcb_poll_for_event(connection)) != NULL) {
      const int done = Handle(connection, event, damage_event);
      free(event);
      if (done) return 0;
    }
    if (xcb_connection_has_error(connection)) return 1;
    if (waitpid(child, NULL, WNOHANG) == child) return 1;
    poll(&watched, 1, 100);
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  xcb_connection_t* connection = xcb_connect(argv[1], NULL);
  if (xcb_connection_has_error(connection)) return 1;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!damage || !damage->present) return 1;
  free(xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, 0), NULL));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  /* Checked, so that the mask is in place before the command starts. */
  if (xcb_request_check(connection, xcb_change_window_attributes_checked(
                                        connection, root, XCB_CW_EVENT_MASK, &mask))) {
    return 1;
  }

  const double start = Now();
  const pid_t child = Start(argv[1], argv[2], argv[3], argv + 4);
  if (child < 0) return 1;
  const int failed = WaitForFrame(connection, child, damage->first_event);
  const double wall = Now() - start;
  const long peak = PeakKiB(child);
  const double cpu = CpuSeconds(child);
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  xcb_disconnect(connection);
  if (failed) return 1;
  printf("%.9f %ld %.9f\n", wall, peak, cpu);
  return 0;
}
